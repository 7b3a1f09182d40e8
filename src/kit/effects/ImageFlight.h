#pragma once

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "kit/Floor.h"

namespace kit {

/// The way of one image from a burst to its target: it springs out around the start, waits, flies, and shrinks to
/// nothing as it arrives. Places and lengths are the world's.
struct ImageFlight {
    /// No burst; out on a full circle; or bouncing onto a quarter of one.
    enum class SpawnType { Liner, Explode, Drop };
    /// Straight, or in one arc.
    enum class MoveType { Liner, JumpTo };

    Vector3 start{0};
    Vector3 target{0};
    SpawnType spawnType = SpawnType::Liner;
    MoveType moveType = MoveType::JumpTo;
    /// How far it springs out.
    float radiusMin = 80;
    float radiusMax = 100;
    /// Between the burst and the flight.
    float moveDelayTime = 0.3f;
    /// Of the flight.
    float seconds = 1;

    /// Tweens `image`, which stands at the start at a scale of 0, and comes out at `ownScale`. `share` is its place
    /// among those of its burst, from 0 up to 1. The sequence belongs to the image; it ends shrunk, at the target.
    Sequence Launch(Object& image, Vector3 ownScale, float share) const;

private:
    void SpringOut(const Sequence& flight, Object& image, Vector3 ownScale, float share) const;
};

}  // namespace kit
