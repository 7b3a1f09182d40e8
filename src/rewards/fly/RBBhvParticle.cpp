/*
 * Starts a particle system after a delay, waits out the longest particle lifetime found on waking,
 * then hides, keeps or destroys the object.
 */
#include "rewards/fly/RBBhvParticle.h"

#include "engine/particles/ParticleSystem.h"

namespace rewards {

void RBBhvParticle::Wake() {
    object().ForEachBelow<ParticleSystem>(Among::Active, [this](const ParticleSystem& system) {
        // Systems that do not emit are left out: emitting ones with lifetimes of 1 and 2.5 make
        // the wait 2.5 seconds.
        if (system.emissionEnabled) longestLifetime_ = std::max(longestLifetime_, system.startLifetime.max);
    });
}

void RBBhvParticle::Play(std::string name) {
    poolName = std::move(name);
    object().SetActive(true);
    StartRoutine(PlayOnce());
}

Task<> RBBhvParticle::PlayOnce() {
    co_await Seconds(delayPlayTime);
    object().Get<ParticleSystem>()->Play();
    co_await Seconds(longestLifetime_);
    if (particleType == E_RBParticleType::Visible) object().SetActive(false);
    if (particleType == E_RBParticleType::Destroy) object().Destroy();
}

}  // namespace rewards
