#pragma once

#include "kit/effects/ImageFlight.h"
#include "kit/pools/BhvEasyPool.h"

namespace kit {

/// Takes images from its object's pool one by one, bursts them out of a point and flies them to another, where they
/// shrink and go back. Places and lengths are the world's. Hiding it ends an emission; what is under way still arrives.
class UIImageFlyTo : public Behaviour<UIImageFlyTo> {
public:
    using SpawnType = ImageFlight::SpawnType;
    using MoveType = ImageFlight::MoveType;
    using EmitCallback = std::function<void(Object& image, int index, int count)>;

    Ref<Object> targetObject;
    int emitCount = 10;
    /// Seconds from one image to the next.
    float emitTime = 0.05f;
    /// Seconds of the flight.
    float duration = 1;
    /// Seconds between the burst and the flight.
    float moveDelayTime = 0.3f;
    float radiusMin = 80;
    float radiusMax = 100;
    /// For each image as it leaves the pool. The scale that it leaves is the image's own from then on.
    EmitCallback onParticleEmit;
    SpawnType spawnType = SpawnType::Liner;
    MoveType moveType = MoveType::JumpTo;

    // A `count` or `duration` of 0 means the field. Nothing is emitted unless the component is live.
    /// From where the last emission started.
    void Emit(Vector3 endPos, int count, float duration);
    /// From its own object to `targetObject`, or to the origin if there is none.
    void Emit(int count, float duration);
    /// Keeps all that it is given in the fields.
    void Emit(Vector3 startPos, Vector3 endPos, int count, float duration, EmitCallback callback);

private:
    void Wake() override { bhvEasyPool = object().Get<BhvEasyPool>(); }

    Task<> FlyToDelay(int count, float seconds);
    void Launch(Object& image, Vector3 ownScale, float share, float seconds) const;

    Ref<BhvEasyPool> bhvEasyPool;
    Vector3 startPosition{0};
    Vector3 targetPosition{0};
};

}  // namespace kit
