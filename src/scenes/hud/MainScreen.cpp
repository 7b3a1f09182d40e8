/*
 * Builds the main game window over the board: score, preview of the next ball, settings button and
 * the shelf of props and offers. The board comes first, because score and preview are stored in
 * its `LevelManager` and the preview's place is computed with its camera. The window component
 * keeps the props, and two empty layers go back to the caller for the rewards.
 */
#include "scenes/hud/MainScreen.h"

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "game/board/LevelManager.h"
#include "game/props/GameWorldCtr.h"
#include "game/screens/PropBtn.h"
#include "game/screens/UIGameMain.h"
#include "kit/index/UISwitchChild.h"
#include "scenes/board/Board.h"
#include "scenes/theme/Theme.h"

namespace scenes {
namespace {

using namespace theme;

/// From the screen's upper right corner.
const Vector2 kPreviewPlace{-78, -194};

void AddScore(Object& screen, LevelManager& level) {
    level.txtScore = PinCenter(Width(Title(screen, "txtScore", Plain("0"), 104), 330), anchor::kTop, {0, -190});
}

void AddPreview(Object& screen, const Board& board) {
    // The number sits on the orb and the orb in the bubble, so moving or hiding the bubble takes
    // the whole preview along.
    Image& bubble = PinCenter(Picture(screen, "nextBallBg", "controls/next-bubble", 132));
    Image& orb = PinCenter(Picture(bubble, "nextBallImg", {}, 92));
    // Below the ring, which a longer word would cross.
    placing::Pin(Title(bubble, "caption", "next_ball", kTypeSmall), anchor::kBottom, anchor::kTop, {});

    LevelManager& level = *board.level;
    level.nextBallBg = bubble.object();
    level.nextBallImg = orb;
    level.nextBallNumText = PinCenter(Width(Title(orb, "nextBallNumText", {}, 40), 76));
    // Turns a place on the screen into one in the world, so that the board can refer to the
    // preview's corner. On 1080 by 1920 the pixel is (1002, 1726), which is about (2.41, 3.99) in
    // world units. The camera must have its final size by now, or the point would be off.
    level.nextBallBgPos->SetPosition(board.camera->ScreenToWorldPoint({Screen::size() + kPreviewPlace, 0}));
}

// Makes one slot: picture button, icon, state switch and count badge, with clicks going to the
// slot's own `PropBtn`.
PropBtn& AddProp(Object& shelf, std::string name, E_PropType type, std::string_view picture) {
    Button& button = PictureButton(shelf, std::move(name), "controls/prop-slot");
    PinCenter(Picture(button, "icon", picture, 148), anchor::kCenter, {0, 6});

    auto& prop = button.object().Add<PropBtn>();
    prop.e_PropType = type;
    // `UISwitchChild` picks among children by index, so the order matters: 0 is the plain state
    // and 1 the one with the badge for an advertisement. The second starts hidden.
    Object& states = Layer(button, "propSwitch");
    Layer(states, "available");
    PinCenter(Picture(Hidden(Layer(states, "offer")), "adBadge", "balls/ad-badge", 84), anchor::kBottom, {0, 22});
    prop.propSwitch = states.Add<UISwitchChild>();
    prop.propNum = Badge(button, "propNum");
    button.onClick.Bind(prop, &PropBtn::PropClick);
    return prop;
}

/// The row below the board's floor. The board stays in the screen's middle, so on a tall screen the row goes only a
/// part of the way towards the edge.
void AddShelf(Object& screen, UIGameMain& window) {
    const float spare = static_cast<float>(Screen::height() - Screen::kLeastHeight);
    // Lowers the row by 0.16 of the extra height. With 100 more than the least height it moves
    // from -836 to -852, while the screen's edge moves away by 50. The box has no height of its
    // own, so its children centre on that line.
    Object& shelf = PinCenter(Box(screen, "shelf", {Screen::kWidth, 0}), anchor::kCenter, {0, -836 - 0.16f * spare});

    // The props centre as a group, whereas the buttons beside them are pinned to the shelf's ends
    // and do not depend on the row's width.
    Object& props = PinCenter(Row(shelf, "props", {.gap = 20}));
    window.prop_eliminate = AddProp(props, "prop_eliminate", E_PropType::Eliminate, "props/eliminate");
    window.prop_rainBall = AddProp(props, "prop_rainBall", E_PropType::RainBall, "props/rain");
    window.prop_bombBall = AddProp(props, "prop_bombBall", E_PropType::BombBall, "props/bomb");

    PinCenter(PictureButton(shelf, "btnMoreGame", "emblems/more-games", 144), anchor::kLeft, {110, 0});
    Button& box = PinCenter(PictureButton(shelf, "box", "treasure/gift-box", 156), anchor::kRight, {-110, 0});
    PinCenter(Picture(box, "adBadge", "balls/ad-badge", 64), anchor::kBottomRight, {-26, 22});
    Sparkles(box, "sparkles", {130, 130}).object().SetLocalScale(0.7f);
    window.box = Animate(box, {.sway = 5, .pulse = 0.03f}).object();
}

}  // namespace

MainScreen BuildMainScreen(Object& windows, const Board& board) {
    Object& screen = Layer(windows, "UIGameMain");
    auto& window = screen.Add<UIGameMain>();
    window.trsGameMainRoot = screen;

    AddScore(screen, *board.level);
    AddPreview(screen, board);
    Pin(IconButton(screen, "btnSet", "gear"), anchor::kTopRight, {-kGap, -16});
    AddShelf(screen, window);
    // Reads the slot that `AddShelf` has just stored, so it cannot move above that call.
    board.world->trsEliminateBtn = window.prop_eliminate->object();
    // Braces evaluate from left to right, so `sky` is created last and lies over `balances` and
    // the controls.
    return {Layer(screen, "balances"), Layer(screen, "sky")};
}

}  // namespace scenes
