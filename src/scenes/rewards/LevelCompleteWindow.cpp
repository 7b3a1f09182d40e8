/*
 * Builds the popup of a completed level, from top to bottom: the prizes over their rays, the
 * granted sum as a rolling number, and the buttons. The prizes, the sum and the buttons each have
 * a script of their own, which is handed to the window or finds its parts in its fields. The
 * buttons spring up inside a box of fixed size, so nothing around them moves.
 */
#include "scenes/rewards/LevelCompleteWindow.h"

#include "framework/widgets/UIButtonItem.h"
#include "kit/index/UISwitchChild.h"
#include "kit/numbers/UIRollNumber.h"
#include "rewards/frb/screens/UIGameWin.h"
#include "rewards/frb/screens/UIGameWinAmn.h"
#include "scenes/theme/Theme.h"

namespace scenes {
namespace {

using namespace theme;

ClipPlayer& AddPrize(Object& prizes, std::string name, std::string_view path, float width, Vector2 place) {
    Image& picture = PinCenter(Picture(prizes, std::move(name), path, width), anchor::kCenter, place);
    picture.object().Add<UIButtonItem>().trsTarget = picture.object();
    return SpringUp(Animate(picture, {.sway = 3, .bob = 6, .period = 2.4f}), 0, 0.6f);
}

void AddPrizes(Object& parent) {
    Object& prizes = Box(parent, "UIGameWinAmn", {620, 380});
    SpringUp(prizes, 0.6f, 0.4f);
    Rays(prizes, 600);
    auto& animation = prizes.Add<UIGameWinAmn>();
    animation.amnRB = AddPrize(prizes, "amnRB", "treasure/red-bag", 250, {110, 10});
    // Added after the bag, so the notes lie over it. The bag spans -15 to 235 across and the notes
    // -250 to 70, which makes them overlap by 85.
    animation.amnWx = AddPrize(prizes, "amnWx", "treasure/banknotes", 320, {-90, -40});
    Sparkles(prizes, "sparkles", {560, 340});
}

UIRollNumber& AddGrant(Object& parent) {
    Object& well = Well(parent, "grant", {.gap = 0, .padding = {32, 26, 32, 26}});
    auto& number = Wide(BigNumber(well, "fRBText")).object().Add<UIRollNumber>();
    number.formatTemplate = "${{0}}";
    Caption(well, "caption", "frb_display_only");
    return number;
}

/// The buttons come late, so their room is kept for them.
UISwitchChild& AddChoices(Object& parent) {
    Object& states = Layer(Box(parent, "buttons", {kPopupBodyWidth, 240}), "btnNode");
    SpringUp(states, 0.7f, 0.25f);
    // The views are switched by their order, "plain" at 0 and "offer" at 1. Both hold a `btnGain`,
    // so that name alone does not tell which button is meant.
    PrimaryButton(Stretch(Column(states, "plain")), "btnGain", "win_continue");
    Object& offer = Stretch(Column(states, "offer", {.gap = 16}));
    // With the gap of 16 this takes 160 of the 240 kept for the buttons, and leaves 80 for the
    // link below.
    AdButton(offer, "btnADGain", "win_watch", {620, 144});
    LinkButton(offer, "btnGain", "win_continue");
    return states.Add<UISwitchChild>();
}

}  // namespace

void BuildLevelCompleteWindow(Object& shelf) {
    const WindowParts popup = Popup(shelf, "UIGameWin", "win_title", {.cash = true});
    auto& window = popup.Add<UIGameWin>();
    SpringUp(popup.content, 0.7f, 0.32f);
    AddPrizes(popup.body);
    window.fRBText = AddGrant(popup.body);
    window.btnNode = AddChoices(popup.footer);
    Celebration(popup);
}

}  // namespace scenes
