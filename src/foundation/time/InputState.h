#pragma once

#include "foundation/time/Timer.h"

namespace foundation {

/// Tells a tap from a hold, for one button that is fed its state once a tick. A press counts as holding once the
/// delay has run out, and goes on counting for the extension after its release.
class InputState {
public:
    InputState(float delayTime, float extendTime) : delayDuration(delayTime), extendDuration(extendTime) {}

    float delayDuration;
    float extendDuration;

    // Of the last tick.
    bool OnPressed = false;
    bool OnReleased = false;
    bool IsPressing = false;
    bool IsDelaying = false;
    bool IsExtending = false;

    void Tick(bool input, float dt = Timer::kFrameTime);
    static void StartTimer(Timer& timer, float duration) { timer.StartTimer(duration, false); }

    bool IsHolding() const { return (IsPressing && !IsDelaying) || IsExtending; }
    /// The time held beyond the delay; negative during it.
    float HoldingTime() const { return delayTimer.ElapseTime() - delayTimer.duration; }
    bool OnTap() const { return OnReleased && IsDelaying; }
    bool OnHoldReleased() const { return OnReleased && !IsDelaying; }

private:
    bool curState = false;
    bool lastState = false;
    Timer delayTimer;
    Timer extendTimer;
};

}  // namespace foundation
