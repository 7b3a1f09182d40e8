/*
 * Derives press and release edges from two successive inputs and times the delay and the
 * extension.
 */
#include "foundation/time/InputState.h"

namespace foundation {

void InputState::Tick(bool input, float dt) {
    // Advanced before the edges are read, so a timer started below begins at 0.
    extendTimer.Tick(dt);
    delayTimer.Tick(dt);

    IsPressing = curState = input;
    OnPressed = curState && !lastState;
    OnReleased = !curState && lastState;
    lastState = curState;
    if (OnPressed) StartTimer(delayTimer, delayDuration);
    if (OnReleased) StartTimer(extendTimer, extendDuration);
    IsDelaying = delayTimer.IsRunning();
    IsExtending = extendTimer.IsRunning();
}

}  // namespace foundation
