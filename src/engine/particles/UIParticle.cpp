/*
 * Hands the calls made on one graphic to the particle systems on and below its object, which
 * `Start` hides from the camera so that `Draw` can put them on the canvas instead.
 */
#include "engine/particles/UIParticle.h"

#include "engine/particles/ParticleSystem.h"

namespace engine {

void UIParticle::Start() {
    // Inactive systems are hidden too, so one that is switched on later does not show up in the
    // world.
    object().ForEachBelow<ParticleSystem>(Among::All, [](ParticleSystem& system) { system.HideFromCamera(); });
}

void UIParticle::Play() {
    object().ForEachBelow<ParticleSystem>(Among::Active, [](ParticleSystem& system) { system.Play(); });
}

void UIParticle::Stop() {
    object().ForEachBelow<ParticleSystem>(Among::Active, [](ParticleSystem& system) { system.Stop(); });
}

void UIParticle::Clear() {
    object().ForEachBelow<ParticleSystem>(Among::Active, [](ParticleSystem& system) { system.Clear(); });
}

void UIParticle::Draw(Batcher& batcher, float opacity) {
    const Color faded = color().WithAlpha(alpha() * opacity);
    object().ForEachBelow<ParticleSystem>(Among::Active,
                                          [&](const ParticleSystem& system) { system.DrawParticles(batcher, faded); });
}

}  // namespace engine
