/*
 * Builds the loading scene: a world with a camera, a sky and a pile of falling orbs, and over it
 * the interface with the logo and the progress bar. The orbs are moved by physics alone, with
 * nothing here steering them once they are thrown. The interface goes on the shared stage, which
 * is given the loader's windows only.
 */
#include "scenes/LoaderScene.h"

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/TextMesh.h"
#include "framework/toasts/UILoadingDot.h"
#include "game/balls/FruitBall.h"
#include "game/screens/UILoader.h"
#include "scenes/Stage.h"
#include "scenes/WindowList.h"
#include "scenes/board/BallTemplates.h"
#include "scenes/board/Scenery.h"
#include "scenes/hud/DebugTools.h"
#include "scenes/theme/Theme.h"

namespace scenes {
namespace {

using namespace theme;

/// An orb of the pile. Its height is counted from the screen's lower edge, in world units.
struct PiledOrb {
    // An index into `kOrbs`, which sets the picture and the outline, and the number written on the
    // orb.
    int level;
    float scale;
    Vector2 start;
};

/// The first row is there at once. The rest are timed to land within the two seconds of the bar.
constexpr std::array kPile{
    PiledOrb{4, 0.50f, {-2.15f, 0.7f}}, PiledOrb{5, 0.42f, {-0.95f, 0.6f}}, PiledOrb{10, 0.54f, {0.3f, 0.8f}},
    PiledOrb{3, 0.34f, {1.42f, 0.5f}},  PiledOrb{9, 0.36f, {2.34f, 0.5f}},  PiledOrb{1, 0.33f, {-1.35f, 2.6f}},
    PiledOrb{7, 0.44f, {1.8f, 3.6f}},   PiledOrb{2, 0.33f, {-0.55f, 5.2f}}, PiledOrb{0, 0.30f, {-2.35f, 7.0f}},
    PiledOrb{6, 0.34f, {0.85f, 9.0f}},  PiledOrb{1, 0.28f, {2.45f, 11.0f}},
};
// World units per second; negative is downwards.
constexpr float kThrowSpeed = -3;
constexpr float kTubThickness = 2;

// The orb has a body and a circle but no `FruitBall` component. Only the static `WriteNumber` is
// borrowed, so the number looks as it does on the board while none of the game's rules apply.
void AddOrb(Object& pile, const PiledOrb& orb) {
    const OrbLook& look = kOrbs.at(static_cast<std::size_t>(orb.level));
    Object& object = AddChildAt(pile, "orb", orb.start);
    object.SetLocalScale(orb.scale);
    object.Add<SortingGroup>().sortingLayer = kFrontLayer;
    const Sprite& sprite = object.Add<SpriteRenderer>(Sprite::Load(look.picture)).sprite;
    FruitBall::WriteNumber(AddNumber(object), orb.level, look.outline);

    auto& body = object.Add<RigidBody>();
    body.angularDrag = 4;
    body.SetVelocity({0, kThrowSpeed});
    // The radius is half the picture's width, taken from its bounds before the object's scale, so
    // the circle follows the picture.
    object.Add<CircleCollider>().SetRadius(sprite.bounds().max().x);
}

// Everything in the pile is placed relative to the screen's lower edge, so the orbs' start heights
// hold for any screen height.
void AddPile(Object& root, float screenBottom) {
    Object& pile = AddChildAt(root, "pile", {0, screenBottom});
    const auto addSide = [&pile](Vector2 center, Vector2 size) {
        AddChildAt(pile, "side", center).Add<BoxCollider>().SetSize(size);
    };
    // The centre lies half the thickness down: at -1 with a height of 2, the floor spans -2 to 0
    // and its top is the screen's edge.
    addSide({0, -kTubThickness / 2}, {kWorldWidth, kTubThickness});
    // Each wall's inner face lies at half of `kWorldWidth`. With a height of 40 around 0 it
    // reaches 20 up, well above the highest start at 11.
    for (const float side : {-1.0f, 1.0f}) addSide({side * (kWorldWidth + kTubThickness) / 2, 0}, {kTubThickness, 40});
    for (const PiledOrb& orb : kPile) AddOrb(pile, orb);
}

UILoader& AddScreen(Object& windows) {
    Object& screen = Layer(windows, "UILoader");
    auto& loader = screen.Add<UILoader>();

    Object& brand = PinCenter(Box(screen, "brand", {}), anchor::kCenter, {0, 330});
    Rays(brand, 1500, kLightSoft.WithAlpha(0.4f));
    Animate(PinCenter(Picture(brand, "logo", "brand/logo")), {.pulse = 0.012f, .bob = 10, .period = 2.6f});
    Sparkles(brand, "sparkles", {940, 760});

    // On a plate of its own, which the falling orbs pass behind.
    Object& progress = Well(screen, "progress", {.gap = 14, .padding = {44, 36, 44, 30}});
    PinCenter(Width(progress, 808), anchor::kCenter, {0, -250});
    loader.uiBar = ProgressBar(progress, "uiBar");
    // The dots hang beside the word, which would otherwise shift with each of them.
    Text& dots = Title(Title(progress, "txtLoading", "loading", kTypeBody), "dots", {}, kTypeBody);
    placing::Pin(dots, anchor::kRight, anchor::kLeft, {});
    dots.object().Add<UILoadingDot>();
    return loader;
}

}  // namespace

void BuildLoaderScene(Object& root) {
    const Camera& camera = AddWorldCamera(root);
    AddSky(root);
    // The orthographic size is half the height of the view, so its negative is the lower edge.
    AddPile(root, -camera.orthographicSize);

    const Stage stage = BuildStage(root, BuildLoaderWindows);
    AddScreen(stage.windows).debugLogManager = BuildLogConsole(root);
}

}  // namespace scenes
