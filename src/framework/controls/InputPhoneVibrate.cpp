#include "framework/controls/InputPhoneVibrate.h"

#include "engine/input/Input.h"

namespace framework {

void InputPhoneVibrate::OnFrame() {
    newX_ = Input::acceleration.x;
    currentDistance_ = newX_ - std::exchange(oldX_, newX_);
    if (currentDistance_ > distance) OnPhoneVibrate();
}

}  // namespace framework
