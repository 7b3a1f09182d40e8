#include "foundation/time/InputState.h"

namespace foundation {

void InputState::Tick(bool input, float dt) {
    extendTimer.Tick(dt);
    delayTimer.Tick(dt);

    OnPressed = input && !lastState;
    OnReleased = !input && lastState;
    IsPressing = lastState = input;
    if (OnPressed) StartTimer(delayTimer, delayDuration);
    if (OnReleased) StartTimer(extendTimer, extendDuration);
    IsDelaying = delayTimer.IsRunning();
    IsExtending = extendTimer.IsRunning();
}

}  // namespace foundation
