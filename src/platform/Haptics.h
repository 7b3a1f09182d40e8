#pragma once

#include <memory>
#include <string>

#include "platform/Floor.h"

namespace platform {

enum class HapticTypes { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact };

/// The device's vibration motor.
class Haptics {
public:
    static constexpr int kMaxAmplitude = 255;
    static constexpr int kLightMilliseconds = 20;
    static constexpr int kLightAmplitude = 40;

    /// Null on a device that cannot vibrate.
    static inline std::shared_ptr<Haptics> current;

    virtual ~Haptics() = default;

    /// `amplitude` runs from 1 to `kMaxAmplitude`.
    virtual void Vibrate(int milliseconds, int amplitude) = 0;
    virtual void Play(HapticTypes type) = 0;
    /// Lets go of the motor until it is next asked for.
    virtual void Release() = 0;
    /// The maker's model text, by which the quality of the motor is known.
    virtual std::string deviceModel() const = 0;
};

}  // namespace platform
