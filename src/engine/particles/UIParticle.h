#pragma once

#include "engine/ui/Graphic.h"

namespace engine {

/// Draws the particle systems on and below its object as one graphic of a canvas, instead of in the world.
/// Their lengths are then the canvas's units.
class UIParticle : public Behaviour<UIParticle, Graphic> {
public:
    UIParticle() { raycastTarget = false; }

    // As those of `ParticleSystem`, for all of them.
    void Play();
    void Stop();
    void Clear();

    void Draw(Batcher& batcher, float opacity) override;

private:
    void Start() override;
};

}  // namespace engine
