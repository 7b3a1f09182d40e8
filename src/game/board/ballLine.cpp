/*
 * Colours and sizes the line for a ball's level, then redraws it each frame from `trsFollow` to
 * the first obstacle below its own object. Whoever shows the line must place both, as `InputCtrl`
 * does.
 */
#include "game/board/ballLine.h"

#include "engine/physics/Physics.h"
#include "engine/render/LineRenderer.h"
#include "game/balls/FruitBall.h"
#include "game/board/BoardLayers.h"
#include "game/board/LevelManager.h"

namespace game {
namespace {

constexpr float kReach = 20;
constexpr LayerMask kObstacles{BoardLayers::Wall, BoardLayers::fruit, BoardLayers::fruitSpring};

}  // namespace

void ballLine::SetShape(int shape) {
    const Color color = GetLineColor(shape);
    lineRenderer->startWidth = lineRenderer->endWidth = lineWidth * LevelManager::GetBallScaleNum(shape);
    lineRenderer->colorGradient.keys = {{0, color.WithAlpha(1)}, {1, color.WithAlpha(0)}};
    // Redrawn at once, so that the line does not wait for its next frame with old end points.
    Stretch();
}

Vector2 ballLine::GetTargetPos() const {
    const auto hit = Physics::RayCast(object().position(), {0, -1}, kReach, kObstacles);
    // `Stretch` takes only the height from this, so the 0 for x does not bend the line.
    return hit ? hit->point : Vector2(0, -kReach);
}

int ballLine::GetBallIndex(int shape) const {
    return FruitBall::ListIndex(shape, ballColorList.size());
}

Color ballLine::GetLineColor(int shape) const {
    return (FruitBall::IsOtherShape(shape) ? OtherColorList : ballColorList).at(GetBallIndex(shape));
}

void ballLine::Stretch() const {
    if (!lineRenderer || !trsFollow) return;
    const Vector3 own = object().position();
    lineRenderer->points = {trsFollow->position(), {own.x, GetTargetPos().y, own.z}};
}

}  // namespace game
