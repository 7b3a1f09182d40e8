#pragma once

#include "platform/Haptics.h"
#include "standins/Floor.h"

namespace standins {

/// Rumbles every connected game controller that can. With none, it does nothing.
///
/// The window's event loop ends each rumble on time, and notices controllers that are plugged in later.
class RumbleHaptics : public Haptics {
public:
    RumbleHaptics();
    ~RumbleHaptics() override;

    void Vibrate(int milliseconds, int amplitude) override;
    void Play(HapticTypes type) override;
    void Release() override;
};

}  // namespace standins
