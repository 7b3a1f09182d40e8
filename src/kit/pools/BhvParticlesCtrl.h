#pragma once

#include "engine/core/Object.h"
#include "kit/Floor.h"

namespace engine {
class ParticleSystem;
}

namespace kit {

/// Decides how a pooled particle effect ends, and returns its object to the pool when it has.
/// On an object without a particle system only `SetLifeTime` ends anything.
class BhvParticlesCtrl : public Behaviour<BhvParticlesCtrl> {
public:
    /// Carries the controller, as a `Ref`, and the name of its object.
    static constexpr const char* kPutParticlesEvent = "EffectManager.PutParticles";

    bool recycle = true;
    /// Shrinks the object to nothing over `fadeTime` seconds before it is returned.
    bool FadeAnimation = false;
    float fadeTime = 0.5f;
    /// It is returned through `kPutParticlesEvent`, not to the nearest pool above it.
    bool fromEffectManager = false;

    /// An effect that no longer loops is returned when it stops.
    BhvParticlesCtrl& SetLoop(bool state);
    /// Plays it.
    BhvParticlesCtrl& Reset();
    BhvParticlesCtrl& SetAutoRecycle(bool automatic);
    /// Returns it after that many seconds, stopped or not; for 0, when it stops.
    BhvParticlesCtrl& SetLifeTime(float lifetime);
    /// The position is in the world, and the angles are local.
    BhvParticlesCtrl& SetTransform(Vector3 localScale, Vector3 position);
    BhvParticlesCtrl& SetTransform(Vector3 localScale, Vector3 position, Vector3 angle);

    /// Does nothing until one of the first four calls above has been made.
    void Stop();
    /// Returns it now.
    void Recycle();

private:
    bool OnMessage(const Message& message) override;

    bool FetchParticle();
    void OnParticleSystemStopped();
    Task<> DelayRecycle(float lifetime);

    Ref<ParticleSystem> particle;
};

}  // namespace kit
