/*
 * Builds two debugging aids: the test button with its panel and frame-rate text, and the log
 * console. Each function creates the widgets, stores them in the fields of one component and binds
 * the buttons to its methods.
 */
#include "scenes/hud/DebugTools.h"

#include "engine/core/Screen.h"
#include "game/screens/LogConsole.h"
#include "game/screens/UITestRoot.h"
#include "scenes/ads/AdWindows.h"
#include "scenes/theme/Theme.h"
#include "server/config/DNAdConfigManager.h"

namespace scenes {
namespace {

using namespace theme;

/// Small enough for the margins that every screen leaves free.
constexpr float kHandleSize = 60;
constexpr int kConsoleOrder = 32500;
constexpr float kConsoleHeight = 760;

}  // namespace

void BuildTestRoot(Object& layer) {
    Object& root = Layer(layer, "UITestRoot");
    auto& test = root.Add<UITestRoot>();
    // Read once, while the scene is being built.
    test.isDebug = DNAdConfigManager::Instance().IsDebug();
    test.btnTest = PinCenter(IconButton(root, "btnTest", "wrench", Hue::Blue, kHandleSize)).object();

    const WindowParts panel = Popup(root, "TestPanel", "test_panel");
    test.TestPanel = panel.root;
    test.fpsTog = Checkbox(Inset(panel.body, "meter"), "fpsTog", "show_fps");
    Object& props = Inset(panel.body, "props", {.padding = kCardFlow.padding});
    test.InfinitePropText = Heading(props, "InfinitePropText");
    TextButton(props, "btnInfiniteProp", "infinite_props", {.hue = Hue::Blue});
    // Hangs on the root and not in the panel, so the reading can stay on screen while the panel is
    // closed.
    test.fpsText = Pin(Title(root, "fpsText", {}, kTypeCaption), anchor::kTopLeft, {kGap, -300});
    // The panel's advertising part comes from elsewhere and hands back a button, which closes the
    // panel through `UITestRoot::Close`.
    BuildAdTestPanel(root, panel.footer).onClick.Bind(test, &UITestRoot::Close);
}

Object& BuildLogConsole(Object& root) {
    Object& canvas = Hidden(ScreenCanvas(root, "debugLogManager", kConsoleOrder));
    auto& console = canvas.Add<LogConsole>();

    Object& panel = Hidden(Pin(Box(canvas, "logPanel", {Screen::kWidth, kConsoleHeight}), anchor::kBottom));
    panel.Add<Image>(kDim.WithAlpha(0.94f));
    Object& lines = ScrollColumn(panel, "lines");
    // `lines` is the column that scrolls, so its parent is what gets the margins. The lower one is
    // as high as the handle, which keeps the text clear of `btnLog`.
    Stretch(lines.parent(), {kGap, kHandleSize, kGap, kGapTight});
    console.panel = panel;
    console.txtLog = Left(Paragraph(lines, "txtLog", {}, kTypeSmall));

    // A child of the canvas, not of the hidden panel, so that it is there to open the panel again.
    Pin(IconButton(canvas, "btnLog", "records", Hue::Grey, kHandleSize), anchor::kBottomLeft)
        .onClick.Bind(console, &LogConsole::Toggle);
    return canvas;
}

}  // namespace scenes
