/*
 * Counts the time of a sweep and has Show write its position and brightness into a copy of the
 * graphic's material.
 */
#include "engine/ui/ShineEffect.h"

#include "engine/core/Clock.h"
#include "engine/ui/Graphic.h"

namespace engine {

void ShineEffect::Play() {
    playing_ = true;
    elapsed_ = 0;
    Show();
}

void ShineEffect::Stop() {
    if (std::exchange(playing_, false)) Show();
}

void ShineEffect::OnEnable() {
    if (playOnEnable) Play();
}

void ShineEffect::OnFrame() {
    if (!playing_) return;
    elapsed_ += Clock::delta();
    // With the defaults a sweep takes 0.8 seconds, and the next one starts at 2.8.
    if (loop && elapsed_ >= duration + loopDelay) elapsed_ = 0;
    playing_ = loop || elapsed_ < duration;
    Show();
}

void ShineEffect::Show() {
    const auto graphic = object().Get<Graphic>();
    if (!graphic) return;
    // A copy keeps the shine off other users of the material. The first test catches a graphic
    // without one, which would equal an empty material_.
    if (!*material_ || graphic->material() != *material_) {
        material_ = graphic->material() ? graphic->material().Copy() : Material::Create();
        graphic->SetMaterial(*material_);
    }
    Shine shine = band;
    shine.position = InverseLerp(0, duration, elapsed_);
    if (!playing_ || elapsed_ >= duration) shine.brightness = 0;
    material_->SetShine(shine);
}

}  // namespace engine
