#pragma once

#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "framework/Floor.h"

namespace framework {

/// Notices the device being jerked to the right.
class InputPhoneVibrate : public Behaviour<InputPhoneVibrate> {
public:
    /// By how many gravities the acceleration must grow within one frame.
    float distance = 1;
    Signal<> OnPhoneVibrate;

private:
    void OnFrame() override;

    float old_x = 0;
    float new_x = 0;
    float currentDistance = 0;
};

}  // namespace framework
