/*
 * Records the object's positions late in each frame and drops the old ones, giving the ribbon its
 * path. Points and moments are parallel lists, changed together.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/core/Clock.h"
#include "engine/core/Object.h"

namespace engine {
namespace {
/// Shorter steps have no direction to speak of, and would twist the band.
constexpr float kLeastStep = 0.01f;
}  // namespace

void TrailRenderer::Clear() {
    points_->clear();
    moments_->clear();
}

void TrailRenderer::OnDisable() {
    RibbonRenderer::OnDisable();
    Clear();
}

void TrailRenderer::OnLateFrame() {
    const Vector3 here = object().position();
    if (points_->empty() || glm::distance(here, points_->front()) >= kLeastStep) {
        points_->insert(points_->begin(), here);
        moments_->insert(moments_->begin(), Clock::time());
    }
    // The newest point stays fresh while the object rests, so its age counts from departure.
    moments_->front() = Clock::time();
    // One point always remains, to measure the next step from.
    while (moments_->size() > 1 && moments_->back() < Clock::time() - time) {
        points_->pop_back();
        moments_->pop_back();
    }
}

}  // namespace engine
