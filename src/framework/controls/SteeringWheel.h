#pragma once

#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "engine/input/Input.h"
#include "engine/ui/PointerEvents.h"
#include "framework/Floor.h"

namespace framework {

/// An on-screen wheel that one finger turns about its centre, and that springs back when it is let go.
class SteeringWheel : public Behaviour<SteeringWheel>, public PressHandler, public DragHandler {
public:
    using SteeringEvent = Signal<float>;

    /// The largest turn to either side, in degrees.
    float maxAngle = 90;
    /// Raised with `Value` in every frame in which the wheel is held.
    SteeringEvent OnValueChanged;
    /// The picture that turns.
    Ref<Object> backGround;

    /// From -1, fully anticlockwise, to 1. It keeps its last value after the release.
    float Value() const { return joysticValue_; }
    bool IsDraging() const { return dragging_; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    /// Lets go, whoever holds it.
    void OnJoystickCancel();

    /// False, with `touch` cleared, if no such finger is on the screen.
    static bool GetTouchByFingerId(int fingerId, Touch& touch);

private:
    /// Also while the mouse holds it.
    static constexpr int kNoFinger = Input::kMouse;

    void OnFrame() override;
    void TurnPicture(float degrees) const;

    float joysticValue_ = 0;
    bool dragging_ = false;
    int touchId_ = kNoFinger;
    /// The holding finger, as of this frame.
    Touch touch_;
    Vector2 startPointerPos_;
    float targetAngle_ = 0;
    float shownAngle_ = 0;
    /// The side that the turn is locked to: 1, -1, or 0 near the start.
    int dragDirection_ = 0;
};

}  // namespace framework
