#include "scenes/windows/AccountWindows.h"

#include "framework/toasts/UIAdLoadingTip.h"
#include "scenes/theme/Theme.h"
#include "server/windows/UIPopProhibit.h"
#include "server/windows/UIPopScore.h"
#include "server/windows/UIResetLogin.h"
#include "server/windows/UIRestartAPP.h"

namespace scenes {
namespace {

using namespace theme;

constexpr int kStars = 5;
constexpr float kStarSize = 136;

/// A popup with an emblem over a few words.
WindowParts Notice(Object& shelf, std::string name, const Words& title, std::string_view emblem, const Words& message,
                   const WindowLook& look = {}) {
    const WindowParts popup = Popup(shelf, std::move(name), title, look);
    Animate(Picture(popup.body, "emblem", emblem), {.pulse = 0.025f, .period = 2});
    Paragraph(popup.body, "message", message);
    AsColumn(popup.body, {.gap = kGapWide, .padding = {.bottom = kGap}});
    return popup;
}

void AddStar(Object& group, int index) {
    Button& button = PictureButton(group, "star" + std::to_string(index), "emblems/star-empty", kStarSize);
    Hidden(PinCenter(Picture(button, "lit", "emblems/star", kStarSize))).SetType(ImageType::Filled);
    auto& star = button.object().Add<StarRate>();
    star.index = index;
    button.onClick.Bind(star, &StarRate::OnButtonClick);
}

}  // namespace

void BuildWaitingOverlay(Object& shelf) {
    Object& overlay = Layer(shelf, "UIAdLoadingTip");
    overlay.Add<UIAdLoadingTip>();
    Dim(overlay);
    Object& ring = PinCenter(Box(overlay, "ring", {}), anchor::kCenter, {0, 60});
    PinCenter(Tint(Spinner(ring, "spinner", 300), kGold));
    Animate(PinCenter(Picture(ring, "mascot", "brand/mascot", 140), anchor::kCenter, {0, 8}),
            {.sway = 7, .period = 1.1f});
    PinCenter(Title(overlay, "message", "please_wait", kTypeHeading), anchor::kCenter, {0, -170});
}

void BuildRestartWindow(Object& shelf) {
    const WindowParts popup = Notice(shelf, "UIRestartAPP", "restart_title", "emblems/restart", "restart_text");
    popup.close->onClick.Bind(popup.Add<UIRestartAPP>(), &UIRestartAPP::Close);
    PrimaryButton(popup.footer, "btnGain", "restart_now");
}

void BuildProhibitWindow(Object& shelf) {
    const WindowParts popup =
        Notice(shelf, "UIPopProhibit", "prohibit_title", "emblems/forbidden", "prohibit_text", {.close = ""});
    TextButton(popup.footer, "btnClose", "quit_game", {.hue = Hue::Pink})
        .onClick.Bind(popup.Add<UIPopProhibit>(), &UIPopProhibit::Close);
}

void BuildReloginWindow(Object& shelf) {
    const WindowParts popup =
        Notice(shelf, "UIResetLogin", "relogin_title", "emblems/warning", "relogin_text", {.close = ""});
    PrimaryButton(popup.footer, "btnClose", "got_it").onClick.Bind(popup.Add<UIResetLogin>(), &UIResetLogin::Close);
}

void BuildRatingWindow(Object& shelf) {
    const WindowParts popup = Notice(shelf, "UIPopScore", "rate_title", "brand/mascot", "rate_text");
    auto& window = popup.Add<UIPopScore>();
    popup.close->onClick.Bind(window, &UIPopScore::Close);
    window.starGroup = Row(popup.footer, "starGroup", {.gap = 16});
    for (int index = 1; index <= kStars; ++index) AddStar(*window.starGroup, index);
}

}  // namespace scenes
