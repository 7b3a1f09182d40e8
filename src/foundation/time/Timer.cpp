/*
 * Counts elapsed time up to a duration and announces the end on the tick that reaches it.
 */
#include "foundation/time/Timer.h"

#include "engine/core/Clock.h"
#include "engine/core/Math.h"

namespace foundation {

// Replaces the whole timer, so a restart also clears the pause, the elapsed time and the last
// state.
void Timer::StartTimer(float newDuration, bool newLoop) {
    *this = Timer(newDuration > 0 ? newDuration : kShortestDuration, newLoop);
    state = State::Running;
}

void Timer::Tick(float dt) {
    if (paused) return;
    elapseTime += dt == kFrameTime ? Clock::delta() : dt;
    // One branch per tick: a loop that finishes now restarts on the next tick.
    if (IsRunning() && elapseTime >= duration) {
        state = State::Finished;
    } else if (IsFinshed() && loop) {
        state = State::Running;
        elapseTime = 0;
    }
    onFinished_ = IsFinshed() && _lastState != state;
    _lastState = state;
}

float Timer::progress() const {
    return duration == 0 ? 1 : Clamp01(elapseTime / duration);
}

float Timer::LeftTime() const {
    return std::max(duration - elapseTime, 0.0f);
}

}  // namespace foundation
