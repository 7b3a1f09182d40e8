/*
 * Holds the camera, the sky and the helpers that place pictures in the world. `AddPicture` builds
 * on `AddChildAt` and sets a sprite's layer and order, and the other board builders use both. The
 * layer names gain their order in `AddWorldCamera`.
 */
#include "scenes/board/Scenery.h"

#include "engine/core/Screen.h"
#include "engine/tween/Tween.h"
#include "game/board/BoardLayers.h"
#include "scenes/theme/Palette.h"

namespace scenes {
namespace {

// Only steps the camera back from the pictures at z = 0; in a flat view the distance does not
// change their size.
constexpr float kCameraDistance = 10;
constexpr float kLowStarsY = 3;
/// Seen on tall screens only.
constexpr float kHighStarsY = 7.4f;
constexpr float kTwinkleAlpha = 0.6f;
constexpr float kTwinkleSeconds = 1.9f;

SpriteRenderer& AddStars(Object& root, float y) {
    SpriteRenderer& stars = AddPicture(root, "stars", "board/stars", {0, y}, kBackLayer, 1);
    // Fades from white to the lower alpha and back without end; 1.9 seconds is one way, so a full
    // twinkle takes 3.8.
    TweenField(stars.self(), &SpriteRenderer::color, kWhite.WithAlpha(kTwinkleAlpha), kTwinkleSeconds)
        .Ease(Ease::InOutSine)
        .Loops(kForever, LoopType::Yoyo);
    return stars;
}

}  // namespace

Camera& AddWorldCamera(Object& root) {
    SortingLayer::Arrange({kBackLayer, kFruitSortingLayer, kFrontLayer});
    Object& object = root.AddChild("Main Camera");
    object.SetLocalPosition({0, 0, -kCameraDistance});
    auto& camera = object.Add<Camera>();
    // The size is half of the height in view, derived from the fixed width. On 1080 by 1920 it is
    // 2.8125 * 1920 / 1080 = 5, so ten units show from top to bottom.
    camera.orthographicSize = kWorldWidth / 2 * Screen::size().y / Screen::size().x;
    camera.backgroundColor = theme::kNight;
    return camera;
}

void AddSky(Object& root) {
    AddPicture(root, "sky", "board/sky", {0, 0}, kBackLayer, 0);
    AddStars(root, kLowStarsY);
    // Mirrored, so that the two bands are not plain repeats of one picture.
    AddStars(root, kHighStarsY).object().SetLocalScale({-1, 1, 1});
}

Object& AddChildAt(Object& parent, std::string name, Vector2 localPosition) {
    Object& child = parent.AddChild(std::move(name));
    child.SetLocalPosition({localPosition, 0});
    return child;
}

SpriteRenderer& AddPicture(Object& parent, std::string name, std::string_view picture, Vector2 localPosition,
                           SortingLayer layer, int order) {
    auto& renderer = AddChildAt(parent, std::move(name), localPosition).Add<SpriteRenderer>(Sprite::Load(picture));
    renderer.sortingLayer = layer;
    renderer.sortingOrder = order;
    return renderer;
}

}  // namespace scenes
