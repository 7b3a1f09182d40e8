/*
 * Fits a trail to a sprite, either once in `Start` or, if `isRefresh` is set, with a new trail at
 * each `Refresh`.
 */
#include "game/balls/CheckTrail.h"

#include "engine/render/TrailRenderer.h"
#include "game/board/BoardLayers.h"
#include "game/board/LevelManager.h"

namespace game {
namespace {

constexpr float kTrailSeconds = 0.2f;
constexpr int kBehindTheBalls = -1;

}  // namespace

void CheckTrail::Start() {
    const Ref<TrailRenderer> trail = object().Get<TrailRenderer>();
    if (!isRefresh && trail && Sprite) Fit(*trail, 1);
}

void CheckTrail::Refresh(const engine::Sprite& sp, const Gradient& color, int shape) {
    if (!isRefresh) return;
    // Removed at once, so that the old trail is gone before the new one is added.
    if (const Ref<TrailRenderer> old = object().Get<TrailRenderer>()) old->DestroyNow();
    auto& trail = object().Add<TrailRenderer>();
    // The sprite and the gradient must be stored before `Fit`, which reads them from the fields.
    Sprite = sp;
    colorGradient = color;
    if (Sprite && !materials.empty()) trail.SetMaterial(materials.front());
    trail.time = kTrailSeconds;
    Fit(trail, LevelManager::GetBallScaleNum(shape));
}

void CheckTrail::Fit(TrailRenderer& trail, float scale) const {
    if (Sprite) {
        // For a sprite 2 units wide, a scale of 1.5 and the default shares, the trail narrows from
        // 2.7 to 1.5.
        trail.startWidth = scale * Sprite.bounds().size.x * WidthStart;
        trail.endWidth = scale * Sprite.bounds().size.x * WidthEnd;
    }
    trail.colorGradient = colorGradient;
    trail.sortingLayer = kFruitSortingLayer;
    trail.sortingOrder = kBehindTheBalls;
}

}  // namespace game
