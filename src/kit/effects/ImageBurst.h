#pragma once

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "kit/Floor.h"

namespace kit {

/// A burst of images that spring out around a start point, wait, fly to a target one after another, and shrink to
/// nothing as they arrive. Places and lengths are the world's. Where the images come from and what becomes of them
/// at the end is the business of the component built on it.
class ImageBurst : public Component {
public:
    /// No burst; out on a full circle; or bouncing onto a quarter of one.
    enum class SpawnType { Liner, Explode, Drop };
    /// Straight, or in one arc.
    enum class MoveType { Liner, JumpTo };

    Vector3 startPosition{0};
    Vector3 targetPosition{0};
    Ref<Object> targetObject;

    int emitCount = 10;
    /// Seconds from one image to the next.
    float emitTime = 0.05f;
    /// Seconds of the flight.
    float duration = 1;
    /// Seconds between the burst and the flight.
    float moveDelayTime = 0.3f;
    /// How far an image springs out.
    float radiusMin = 80;
    float radiusMax = 100;
    SpawnType spawnType = SpawnType::Liner;
    MoveType moveType = MoveType::JumpTo;

    // A `count` or `seconds` of 0 means the burst's own. A burst that is hidden or disabled starts nothing.

    /// From `startPosition`.
    void Emit(Vector3 endPos, int count, float seconds);
    /// From where the burst is to `targetObject`, or to the origin without one.
    void Emit(int count, float seconds);

protected:
    /// The same from `startPos`, keeping `count` and `seconds` as the burst's own.
    void EmitAgain(Vector3 startPos, Vector3 endPos, int count, float seconds);
    /// Sends images out one after another, at `emitTime` apart.
    virtual Task<> FlyToDelay(int count, float seconds) = 0;
    /// Tweens `image`, which stands at the start at a scale of 0, and comes out at `ownScale`. `share` is its place
    /// among those of its burst, from 0 up to 1. The sequence belongs to the image; it ends shrunk, at the target.
    Sequence Launch(Object& image, Vector3 ownScale, float share, float seconds) const;

private:
    void SpringOut(const Sequence& flight, Object& image, Vector3 ownScale, float share) const;
};

}  // namespace kit
