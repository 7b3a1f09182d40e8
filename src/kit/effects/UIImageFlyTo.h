#pragma once

#include "kit/effects/ImageBurst.h"
#include "kit/pools/BhvEasyPool.h"

namespace kit {

/// Takes images from its object's pool one by one, bursts them out of a point and flies them to another, where they
/// shrink and go back. Hiding it ends an emission; what is under way still arrives.
class UIImageFlyTo : public Behaviour<UIImageFlyTo, ImageBurst> {
public:
    using EmitCallback = std::function<void(Object& image, int index, int count)>;

    /// For each image as it leaves the pool. The scale that it leaves is the image's own from then on.
    EmitCallback onParticleEmit;

    using ImageBurst::Emit;
    /// Keeps all that it is given in the fields.
    void Emit(Vector3 startPos, Vector3 endPos, int count, float duration, EmitCallback callback);

private:
    void Wake() override { bhvEasyPool = object().Get<BhvEasyPool>(); }

    Task<> FlyToDelay(int count, float seconds) override;
    void Send(Object& image, Vector3 ownScale, float share, float seconds) const;

    Ref<BhvEasyPool> bhvEasyPool;
};

}  // namespace kit
