/*
 * Fits a scene laid out for 9:16 to the actual screen by comparing its width over height with
 * fixed ratios. The camera and the background sprites correct themselves as they wake, but a
 * sprite pinned to an edge waits for Start, since it measures through the main camera. The canvas
 * and panel components adjust their own objects from the same screen data.
 */
#include "framework/fitting/ScreenFitting.h"

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace framework {
namespace {

constexpr float kDesignRatio = 9.0f / 16;
constexpr float kWideRatio = 0.7f;
constexpr float kVisibleHalfWidth = 5.4f;
constexpr float kBannerPoints = 60;
constexpr float kPointsPerInch = 160;

float ScreenRatio() {
    return Screen::size().x / Screen::size().y;
}

/// From the screen's middle towards an edge.
Vector2 Outwards(E_SpriteAutoFitDir edge) {
    using enum E_SpriteAutoFitDir;
    return {(edge == Right) - (edge == Left), (edge == Top) - (edge == Bottom)};
}

}  // namespace

void CameraAutoFit::Resize() {
    // The orthographic size is half the visible height, so at 9:20 it becomes 5.4 / 0.45 = 12.
    if (ScreenRatio() < kDesignRatio) object().Get<Camera>()->orthographicSize = kVisibleHalfWidth / ScreenRatio();
}

void SpriteAutoFIt::Wake() {
    // Both calls below read this scale, so it comes first.
    curScale_ = GetScale();
    Resize();
    if (dir == E_SpriteAutoFitDir::None) ResetPos();
}

// While the scene wakes, its camera is neither enabled nor fitted yet. This is still before anything is drawn.
void SpriteAutoFIt::Start() {
    if (dir != E_SpriteAutoFitDir::None) ResetPos();
}

Vector2 SpriteAutoFIt::GetScale() {
    const float ratio = ScreenRatio();
    // One factor is always 1, so nothing shrinks: 9:20 gives (1, 1.25), and 3:4 gives (1.33, 1).
    return ratio < kDesignRatio ? Vector2(1, kDesignRatio / ratio) : Vector2(ratio / kDesignRatio, 1);
}

void SpriteAutoFIt::Resize() {
    if (!isScale) return;
    Vector2 stretch = curScale_;
    const Ref<SpriteRenderer> renderer = object().Get<SpriteRenderer>();
    if (renderer && renderer->drawMode == SpriteRenderer::DrawMode::Tiled) {
        stretch = {scaleX ? curScale_.x : 1, scaleY ? curScale_.y : 1};
        // What the transform will not stretch goes into the tiled size instead, so the two
        // multiply to the full scale.
        renderer->size = renderer->bounds().size * (curScale_ / stretch);
    }
    object().SetLocalScale({stretch, 1});
}

void SpriteAutoFIt::ResetPos() {
    // This multiplies the present position, so a second call would scale it again.
    if (dir == E_SpriteAutoFitDir::None) return object().SetPosition(object().position() * Vector3(curScale_, 1));

    const Ref<SpriteRenderer> renderer = object().Get<SpriteRenderer>();
    const Vector2 size = renderer ? renderer->sprite.bounds().size * curScale_ : Vector2(1);
    const Ref<Camera> camera = Camera::main();
    // Brings -1..1 to 0..1 of the screen: Right on 1080 by 1920 gives (1080, 960), the middle of
    // that edge.
    const Vector2 edge = Screen::size() * (Outwards(dir) + 1.0f) / 2.0f;
    const Vector3 onEdge = camera->ScreenToWorldPoint({edge, -camera->object().position().z});
    object().SetPosition(onEdge - Vector3(Outwards(dir) * size / 2.0f, 0));
}

float CanvasScalerManager::GetScreenRatioVertical() {
    return ScreenRatio();
}

void CanvasScalerManager::Wake() {
    Instance = self();
    canvasScaler_ = object().Get<CanvasScaler>();
    if (GetScreenRatioVertical() < kWideRatio) return;
    canvasScaler_->SetMatchWidthOrHeight(1);
    isMatchedHeightFull = true;
}

void CanvasScalerManager::OnDestroy() {
    // A newer instance may have registered itself since, and must stay.
    if (Instance == self()) Instance = nullptr;
}

void FitDropWater::Start() {
    rectTransform().SetOffsets({0, 0}, {0, std::trunc(Screen::safeArea.size.y) - Screen::size().y});
}

void BannerFit::Open() {
    RectTransform& panel = rectTransform();
    // At 320 dpi the banner takes 320 / 160 * 60 = 120 pixels, so a screen 2400 high puts the
    // anchor at 0.05.
    panel.SetAnchorMin({panel.anchorMin().x, Screen::dpi / kPointsPerInch * kBannerPoints / Screen::size().y});
    panel.SetOffsets({0, 0}, {0, 0});
}

}  // namespace framework
