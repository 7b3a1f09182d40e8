#pragma once

#include <functional>

#include "engine/core/Math.h"

namespace engine {

class Object;

/// A movement that is a function of time alone, so that it can be shown at any moment.
struct AnimationClip {
    /// In seconds.
    float length = 1;
    bool loop = false;
    /// Gives the animated object, and what is below it, its look at a phase from 0 to 1.
    std::function<void(Object& target, float phase)> pose;

    /// How many lengths `seconds` are. A clip of no length is over at once.
    float Normalized(float seconds) const { return length > 0 ? seconds / length : 1; }

    /// Past its end a clip repeats or holds its last look.
    void Sample(Object& target, float seconds) const {
        if (pose) pose(target, loop ? Repeat(Normalized(seconds), 1) : Clamp01(Normalized(seconds)));
    }
};

}  // namespace engine
