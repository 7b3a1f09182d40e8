/*
 * Signals when the x acceleration has risen by more than `distance` since the previous frame.
 */
#include "framework/controls/InputPhoneVibrate.h"

#include "engine/input/Input.h"

namespace framework {

void InputPhoneVibrate::OnFrame() {
    new_x = Input::acceleration.x;
    currentDistance = new_x - std::exchange(old_x, new_x);
    if (currentDistance > distance) OnPhoneVibrate();
}

}  // namespace framework
