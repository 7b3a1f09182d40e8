#include "framework/controls/InputPhoneVibrate.h"

#include "engine/input/Input.h"

namespace framework {

void InputPhoneVibrate::OnFrame() {
    const float x = Input::acceleration.x;
    if (x - std::exchange(oldX_, x) > distance) OnPhoneVibrate();
}

}  // namespace framework
