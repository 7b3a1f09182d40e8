/*
 * Each frame checks the goal, raises the speed up to its limit, lets Steer turn the object and
 * moves it along the new heading, until it is within hitting distance. There is one goal at a
 * time: an object, whose position is read afresh each frame, or a fixed point.
 */
#include "kit/motions/BhvTrackTo.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Clock.h"
#include "engine/core/Orientation.h"

namespace kit {
namespace {

/// Calls a copy, since a callback may replace itself.
void Notify(const std::function<void()>& callback) {
    if (const auto copy = callback) copy();
}

}  // namespace

void BhvTrackTo::Track(Ref<Object> obj, float newSpeed, float newRadian) {
    speed = newSpeed;
    radian = newRadian;
    Track(std::move(obj));
}

void BhvTrackTo::Track(Ref<Object> obj) {
    target = std::move(obj);
    tracksPoint_ = false;
    isTracking = true;
}

void BhvTrackTo::Track(Vector3 position) {
    target = nullptr;
    targetPosition = position;
    tracksPoint_ = isTracking = true;
}

void BhvTrackTo::Stop() {
    // A later Track without a speed therefore starts from 0 and gathers speed by accel.
    speed = 0;
    CancelTrack(false);
}

void BhvTrackTo::CancelTrack(bool invoke) {
    target = nullptr;
    isTracking = false;
    if (invoke) Notify(onCancelTarget);
}

void BhvTrackTo::OnFrame() {
    if (!isTracking) return;
    if (!tracksPoint_ && !(target && target->activeInTree())) {
        // The cancel callback may destroy this component, so it is checked before any member is
        // used again.
        const Ref<BhvTrackTo> alive = self();
        CancelTrack(true);
        if (!alive) return;
    }

    // For a point the target is null, and targetPosition stays as Track set it.
    if (target) targetPosition = target->position();
    speed = std::min(speed + accel * Clock::delta(), maxSpeed);
    const Vector3 heading = Steer();
    object().SetPosition(object().position() + heading * speed * Clock::delta());

    if (glm::distance(object().position(), targetPosition) > kHitDistance) return;
    // Cleared before the callback, so that a Track called from there starts the next pursuit and
    // is not undone.
    isTracking = false;
    Notify(onHitTarget);
}

Vector3 BhvTrackTo::Steer() const {
    const Vector3 up = UpOf(object());
    const Vector3 forward = ForwardOf(object());
    const Vector3 way = targetPosition - object().position();
    const float distance = glm::length(way);
    // With a radian of 1, a target 10 units away gets a tenth of the remaining turn and one 2
    // units away gets half. A distance of 0 gives no turn, which avoids dividing by zero.
    const float share = distance > 0 ? radian / distance : 0;

    if (mode2d) {
        PointUp(object(), TurnBetween(up, way, forward, share) * up);
        return UpOf(object());
    }
    PointForward(object(), TurnBetween(forward, way, up, share) * forward);
    return ForwardOf(object());
}

}  // namespace kit
