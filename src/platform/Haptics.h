#pragma once

#include "platform/Port.h"

namespace platform {

enum class HapticTypes { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact };

/// The device's vibration motor.
class Haptics : public Port<Haptics> {
public:
    static constexpr int kMaxAmplitude = 255;
    static constexpr int kLightMilliseconds = 20;
    static constexpr int kLightAmplitude = 40;

    /// `amplitude` runs from 1 to `kMaxAmplitude`.
    virtual void Vibrate(int /*milliseconds*/, int /*amplitude*/) {}
    virtual void Play(HapticTypes /*type*/) {}
    /// Lets go of the motor until it is next asked for.
    virtual void Release() {}
};

}  // namespace platform
