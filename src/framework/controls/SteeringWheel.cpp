#include "framework/controls/SteeringWheel.h"

#include "engine/core/Clock.h"

namespace framework {
namespace {

/// A hold this near above or below the centre does not turn the wheel.
constexpr float kDeadPixels = 20;
constexpr float kUnlockDegrees = 2;
constexpr float kLimitMargin = 0.1f;
constexpr float kWheelEaseRate = 5;

/// Anticlockwise from one direction to the other, in degrees; 0 if either has no length.
float SignedAngle(Vector2 from, Vector2 to) {
    if (from == Vector2(0) || to == Vector2(0)) return 0;
    const float cross = from.x * to.y - from.y * to.x;
    const float angle = std::atan2(std::abs(cross), glm::dot(from, to)) * kRadiansToDegrees;
    return cross < 0 ? -angle : angle;
}

}  // namespace

void SteeringWheel::OnPointerDown(const PointerEvent& event) {
    if (touchId_ != kNoFinger) return;
    startPointerPos_ = event.position;
    dragging_ = true;
    touchId_ = event.fingerId;
}

void SteeringWheel::OnDrag(const PointerEvent& event) {
    const Vector2 centre = object().position();
    if (!dragging_ || event.fingerId != touchId_ || std::abs(startPointerPos_.x - centre.x) <= kDeadPixels) return;

    const float limit = std::max(0.0f, maxAngle - kLimitMargin);
    const float angle = std::clamp(SignedAngle(startPointerPos_ - centre, event.position - centre), -limit, limit);
    const int side = angle < 0 ? -1 : 1;
    // The lock keeps a finger that goes on round the far side from flipping the wheel.
    const bool nearStart = std::abs(angle) < kUnlockDegrees;
    if (!nearStart && dragDirection_ == -side) return;
    dragDirection_ = nearStart ? 0 : side;
    targetAngle_ = angle;
    TurnPicture(angle);
}

void SteeringWheel::OnPointerUp(const PointerEvent& event) {
    if (event.fingerId == touchId_) OnJoystickCancel();
}

void SteeringWheel::OnJoystickCancel() {
    targetAngle_ = 0;
    dragDirection_ = 0;
    touchId_ = kNoFinger;
    dragging_ = false;
}

bool SteeringWheel::GetTouchByFingerId(int fingerId, Touch& touch) {
    const auto touches = Input::touches();
    const auto found = fingerId < 0 ? touches.end() : std::ranges::find(touches, fingerId, &Touch::fingerId);
    touch = found == touches.end() ? Touch{} : *found;
    return found != touches.end();
}

void SteeringWheel::OnFrame() {
    shownAngle_ += DeltaAngle(shownAngle_, targetAngle_) * Clamp01(Clock::delta() * kWheelEaseRate);
    TurnPicture(shownAngle_);
    if (!dragging_) return;

    if (touchId_ != kNoFinger) {
        const bool found = GetTouchByFingerId(touchId_, touch_);
        if (!touch_.down) OnJoystickCancel();
        // A finger that has vanished without a release still gets its steering set back to 0.
        if (found && !touch_.down) return;
    }
    joysticValue_ = maxAngle > 0 ? std::clamp(-targetAngle_ / maxAngle, -1.0f, 1.0f) : 0;
    OnValueChanged(joysticValue_);
}

void SteeringWheel::TurnPicture(float degrees) const {
    if (backGround) backGround->SetLocalEulerAngles({0, 0, degrees});
}

}  // namespace framework
