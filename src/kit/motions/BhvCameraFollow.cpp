/*
 * Each late frame moves the object a share of the way to a point pinned to the target, and either
 * aims it at the target or eases its angles towards a set pitch and roll. Follow and Start only
 * switch this on. The two timed modes end through delayed calls by name, which OnMessage routes to
 * the methods that restore the defaults.
 */
#include "kit/motions/BhvCameraFollow.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Clock.h"
#include "engine/core/Orientation.h"

namespace kit {
namespace {

constexpr float kSpeedUp = 5;
constexpr char kEndLookAt[] = "SetLookAtDefault";
constexpr char kEndSpeedUp[] = "SetRotateLerpDefault";

}  // namespace

void BhvCameraFollow::Follow(Ref<Object> target, Vector3 offset) {
    followTarget = std::move(target);
    pinOffset = offset;
    isFollow = true;
}

void BhvCameraFollow::UnFollow() {
    followTarget = nullptr;
    pinOffset = Vector3(0);
    isFollow = false;
}

void BhvCameraFollow::ForceSetPostion() const {
    // Works whether or not following is on, and leaves the rotation alone.
    if (followTarget) object().SetPosition(DesiredPosition());
}

void BhvCameraFollow::SetLookAtDelay(float time) {
    isLookAt = true;
    CallAfter(time, kEndLookAt);
}

void BhvCameraFollow::SetRotateSpeedUp(float time) {
    followLerpSpeedPlus = kSpeedUp;
    CallAfter(time, kEndSpeedUp);
}

void BhvCameraFollow::Start() {
    if (followAtStart && followTarget) isFollow = true;
}

void BhvCameraFollow::OnLateFrame() {
    // The target can vanish while isFollow is still true, so both are tested.
    if (!isFollow || !followTarget) return;
    // At 60 frames a second the defaults give 2 * 1 / 60, about 0.033, and the speed-up about
    // 0.167. The clamp keeps a long frame from overshooting the goal.
    const float share = Clamp01(followLerpSpeed * followLerpSpeedPlus * Clock::delta());
    const Vector3 desired = DesiredPosition();
    if (isLookAt) {
        TurnToFace(object(), followTarget->position());
    } else {
        Settle(share);
    }
    object().SetPosition(Lerp(object().position(), desired, share));
}

bool BhvCameraFollow::OnMessage(const Message& message) {
    return message.Deliver(kEndLookAt, this, &BhvCameraFollow::SetLookAtDefault) ||
           message.Deliver(kEndSpeedUp, this, &BhvCameraFollow::SetRotateLerpDefault);
}

Vector3 BhvCameraFollow::DesiredPosition() const {
    return followTarget->position() + TurnAbout(kUpAxis, followTarget->eulerAngles().y) * pinOffset;
}

void BhvCameraFollow::Settle(float share) const {
    const Vector3 goal{defaultRotation.x, ToEuler(Facing(ForwardOf(*followTarget))).y, defaultRotation.z};
    Vector3 angles = object().eulerAngles();
    // The difference is taken as an angle, so that going from 350 to 10 is a turn of 20 and not of
    // -340.
    for (int axis = 0; axis < Vector3::length(); ++axis) angles[axis] += DeltaAngle(angles[axis], goal[axis]) * share;
    object().SetEulerAngles(angles);
}

}  // namespace kit
