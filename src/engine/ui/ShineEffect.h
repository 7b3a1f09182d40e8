#pragma once

#include "engine/core/Object.h"
#include "engine/render/Material.h"

namespace engine {

/// Sweeps a band of light across the image of its object, on a copy of the image's material.
class ShineEffect : public Behaviour<ShineEffect> {
public:
    /// The band's look; its position is the effect's to set.
    Shine band{.brightness = 0.8f};
    float duration = 0.8f;
    bool playOnEnable = false;
    /// Sweeps again and again, resting `loopDelay` seconds in between.
    bool loop = false;
    float loopDelay = 2;

    /// From its start.
    void Play();
    void Stop();
    bool playing() const { return playing_; }

private:
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override { Stop(); }
    void Show();

    bool playing_ = false;
    float elapsed_ = 0;
    Transient<Material> material_;
};

}  // namespace engine
