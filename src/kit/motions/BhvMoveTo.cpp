/*
 * Each frame refreshes the goal from the target object, updates the speed, reports an arrival and
 * then steps towards the goal. A point and an object share the one goal, so the latest call wins.
 */
#include "kit/motions/BhvMoveTo.h"

#include "engine/core/Clock.h"
#include "engine/core/Orientation.h"

namespace kit {

void BhvMoveTo::setSpeed(float newSpeed, float newSpeedMax, float accel) {
    speed = newSpeed;
    speedMax = newSpeedMax;
    acceleration = accel;
}

void BhvMoveTo::MoveToObject(Ref<Object> target) {
    targetObject = std::move(target);
    _isRunning = true;
}

void BhvMoveTo::MoveTo(Vector3 position) {
    // Otherwise UpdateTarget would overwrite the point with the old object's position in the next
    // frame.
    targetObject = nullptr;
    targetPos = position;
    _isRunning = true;
}

void BhvMoveTo::UpdateTarget() {
    if (targetObject) targetPos = targetObject->position();
}

void BhvMoveTo::Start() {
    if (activeAtStart) _isRunning = true;
}

void BhvMoveTo::OnFrame() {
    if (!_isRunning) return;
    UpdateTarget();
    // A negative acceleration brakes to a standstill and never reverses the motion.
    speed = std::max(std::min(speed + acceleration * Clock::delta(), speedMax), 0.0f);
    const float step = speed * Clock::delta();

    if (glm::distance(object().position(), targetPos) < closeLimitRange) {
        // Stopped before the listeners run, so that a new move started by one of them stays in
        // force.
        if (!followForever) Stop();
        // A listener may destroy this component, after which its members must not be touched.
        const Ref<BhvMoveTo> alive = self();
        OnComplete();
        if (!alive) return;
    }
    if (step != 0 && speed != 0) Advance(step);
}

void BhvMoveTo::Advance(float step) const {
    // Measured afresh: whoever heard of the arrival may have given it a new goal.
    const Vector3 way = targetPos - object().position();
    const float distance = glm::length(way);
    // Lands exactly on the goal instead of passing it, and also catches a distance of 0 before the
    // division below.
    if (step >= distance) return object().SetPosition(targetPos);
    object().SetPosition(object().position() + way * (step / distance));
    if (isRotateToTarget) PointForward(object(), way);
}

}  // namespace kit
