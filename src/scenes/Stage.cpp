#include "scenes/Stage.h"

#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "framework/toasts/UIRBMsgTip.h"
#include "framework/toasts/UIRBTipsCtr.h"
#include "framework/windows/UIManager.h"
#include "scenes/theme/Surfaces.h"

namespace scenes {
namespace {

using namespace theme;

/// Above a part of a window that is lifted out of its order, too.
constexpr int kToastOrder = 20000;
/// Low enough to leave what a window has to say uncovered.
constexpr float kToastHeight = -740;

Object& BuildToasts(Object& canvas) {
    Object& layer = Layer(canvas, "toasts");
    layer.Add<Canvas>().OverrideSorting(kToastOrder);
    Object& toast = Hidden(Toast(layer, "UIRBMsgTip"));
    // It shows the server's notices too.
    toast.Add<UIRBMsgTip>().txtInfo = Verbatim(*toast.GetBelow<Text>());

    auto& tips = layer.Add<UIRBTipsCtr>();
    tips.trsRoot = PinCenter(Box(layer, "trsRoot", {Screen::kWidth, 0}), anchor::kCenter, {0, kToastHeight});
    tips.goMsgTip = toast;
    return layer;
}

}  // namespace

Stage BuildStage(Object& root, void (*buildWindows)(Object& shelf)) {
    Object& canvas = ScreenCanvas(root, "Canvas");
    const Stage stage{canvas, Layer(canvas, "belowWindows"), Layer(canvas, "UIManager"), Layer(canvas, "aboveWindows"),
                      BuildToasts(canvas)};

    Object& shelf = Hidden(Layer(canvas, "windowTemplates"));
    buildWindows(shelf);
    stage.windows.Add<UIManager>().mTemplateList = shelf.CopyChildren();
    return stage;
}

}  // namespace scenes
