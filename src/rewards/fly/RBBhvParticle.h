#pragma once

#include <string>

#include "engine/core/Object.h"
#include "rewards/Floor.h"

namespace rewards {

/// What becomes of an effect that has played: it is hidden, left as it is, or destroyed.
enum class E_RBParticleType { Visible, Pool, Destroy };

/// Plays the particle system of its object once.
class RBBhvParticle : public Behaviour<RBBhvParticle> {
public:
    E_RBParticleType particleType = E_RBParticleType::Pool;
    float delayPlayTime = 0;
    std::string poolName;

    void Play(std::string name);

private:
    void Wake() override;
    Task<> PlayOnce();

    float longestLifetime_ = 0;
};

}  // namespace rewards
