#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

/// Names one playing of one clip. Never 0, and never used twice.
using VoiceId = std::uint64_t;

/// How a voice sounds at the moment.
struct VoiceSettings {
    float gain = 1;
    /// The speed, which also transposes.
    float pitch = 1;
    bool loop = false;
    bool paused = false;
    /// In world units, for a listener who faces the origin. It decides left and right, not loudness.
    Vector3 position{0};
};

}  // namespace engine
