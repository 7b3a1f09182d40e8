/*
 * Runs the particles' lives, from emission to the stop action. Begin resets the run; each late
 * frame then moves the living particles and emits new ones by rates and bursts. EmitBursts
 * advances the cycle's time and ends the emission, so it has to come after EmitByRates, which
 * reads the time at the frame's start. Once the emission is over and the last particles are gone,
 * here and in the systems below, Finish carries out the stop action.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/core/Clock.h"
#include "engine/core/Lasting.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"

namespace engine {
namespace {

// Keeps a cycle above zero; with a length of 0 the loop in EmitBursts would never get through a
// looping frame.
constexpr float kLeastDuration = 0.01f;

RandomSource& Chance() {
    struct Own {
        RandomSource source;
    };
    return Lasting<Own>().source;
}

float Pick(Spread spread) {
    return Chance().Range(spread.min, spread.max);
}

std::size_t PickIndex(std::size_t count) {
    return Chance().Range(0, static_cast<int>(count));
}

}  // namespace

void ParticleSystem::Play() {
    object().ForEachBelow<ParticleSystem>(Among::Active, [](ParticleSystem& each) { each.Begin(); });
}

void ParticleSystem::Stop() {
    object().ForEachBelow<ParticleSystem>(Among::Active, [](ParticleSystem& each) { each.run_->emitting = false; });
}

void ParticleSystem::Clear() {
    object().ForEachBelow<ParticleSystem>(Among::Active, [](ParticleSystem& each) { each.run_->particles.clear(); });
}

void ParticleSystem::Emit(int count) {
    // Spawn checks the room for each particle: with 290 of 300 alive, a count of 50 adds 10. The
    // limit here only spares useless rounds.
    for (int i = 0; i < std::min(count, maxParticles); ++i) Spawn({0, 0});
}

bool ParticleSystem::playing() const {
    bool any = false;
    object().ForEachBelow<ParticleSystem>(Among::Active, [&any](const ParticleSystem& each) {
        any = any || each.run_->emitting || !each.run_->particles.empty();
    });
    return any;
}

void ParticleSystem::Begin() {
    // A looping system keeps its place in the cycle, whereas one that does not loop starts over.
    if (looping && run_->emitting) return;
    // An endless effect would otherwise allocate at each new peak of its count, however long the game has rested.
    if (looping) run_->particles.reserve(std::max(maxParticles, 0));
    run_->emitting = run_->begun = true;
    run_->time = run_->credit = 0;
    // Otherwise the way the object went between two runs would count as distance and be strewn
    // with particles.
    run_->lastPosition.reset();
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (playOnWake) Begin();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    run_->particles.clear();
    // With `begun` cleared, disabling the object does not lead to a stop action later.
    run_->emitting = run_->begun = false;
}

void ParticleSystem::OnLateFrame() {
    // Moving comes first, so particles born in this frame are drawn at their birthplace with age
    // 0.
    if (!run_->particles.empty()) Move(Clock::delta());
    if (run_->emitting) {
        EmitByRates(Clock::delta());
        EmitBursts(Clock::delta());
    } else if (run_->begun && run_->particles.empty() && !playing()) {
        // playing() asks the systems below as well, so the action waits for their particles too.
        Finish();
    }
}

void ParticleSystem::Move(float seconds) {
    const Vector2 pull = gravity * storedScale() * seconds;
    // Exponential decay makes drag independent of the frame rate: two steps of 0.05 s keep as much
    // speed as one of 0.1 s.
    const float kept = std::exp(-drag * seconds);
    for (Particle& particle : run_->particles) {
        particle.age += seconds;
        particle.velocity = particle.velocity * kept + pull;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    std::erase_if(run_->particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::EmitByRates(float seconds) {
    const Vector2 here = object().position();
    const Vector2 back = run_->lastPosition.value_or(here) - here;
    // Updated even while emission is disabled, so that enabling it again does not pay out the
    // distance covered meanwhile.
    run_->lastPosition = here;
    if (!emissionEnabled) return;

    // Converts to the object's own units; an object scaled to zero earns nothing instead of
    // dividing by zero.
    const float distance = worldScale() > 0 ? glm::length(back) / worldScale() : 0;
    // Without looping only the rest of the cycle earns: at 0.95 of 1 second, a frame of 0.1 counts
    // as 0.05.
    const float earned = rateOverTime * (looping ? seconds : std::min(seconds, duration - run_->time));
    run_->credit = std::min(run_->credit + earned + rateOverDistance * distance, static_cast<float>(maxParticles));
    // Only whole particles are born and the fraction is carried over: a credit of 1.5 gives one
    // now and leaves 0.5.
    const float count = std::floor(run_->credit);
    run_->credit -= count;
    // They are strewn along the way, so that a fast finger leaves no gaps.
    for (float born = 0; born < count; ++born) Spawn(back * (born / count));
}

void ParticleSystem::EmitBursts(float seconds) {
    const float cycle = std::max(duration, kLeastDuration);
    float from = run_->time, to = from + seconds;
    // Each round covers one cycle's part of the frame. With a cycle of 1, a time of 0.9 and a
    // frame of 0.3, the first round covers 0.9 to 1 and the second 0 to 0.2. A long frame may pass
    // through several cycles.
    while (true) {
        for (const Burst& burst : bursts) {
            // The start is included and the end is not, so a burst on the border of two frames
            // fires once. One set at or beyond the cycle's end does not fire.
            if (emissionEnabled && burst.time >= from && burst.time < std::min(to, cycle)) Emit(burst.count);
        }
        if (to < cycle || !looping) break;
        from = 0;
        to -= cycle;
    }
    run_->time = to;
    // Looping leaves the loop above only with `to` inside the cycle, so this ends just the runs
    // that do not loop.
    run_->emitting = to < cycle;
}

void ParticleSystem::Spawn(Vector2 shift) {
    if (particleCount() >= maxParticles) return;
    // An arc of 30 around 90 gives angles from 75 to 105 degrees.
    const float angle = (direction + Pick({-arc / 2, arc / 2})) * kDegreesToRadians;
    const Vector2 heading{std::cos(angle), std::sin(angle)};
    Vector2 position = heading * radius;
    // The root spreads particles evenly over the area: a draw of 0.25 lands at half the radius,
    // which encloses a quarter of the disc.
    if (shape == Shape::Disc) position *= std::sqrt(Pick({0, 1}));
    if (shape == Shape::Box) position = boxSize * Vector2{Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})};
    Vector2 velocity = heading * Pick(startSpeed);
    if (space == Space::World) {
        // `shift` counts only in world space; local particles travel with the object anyway.
        position = Vector2(object().toWorld().Point({position, 0})) + shift;
        velocity = object().toWorld().Vector({velocity, 0});
    }
    // World particles are drawn without the object's scale, so their size takes it in at birth.
    run_->particles.push_back({.position = position,
                               .velocity = velocity,
                               .age = 0,
                               .lifetime = Pick(startLifetime),
                               .size = Pick(startSize) * storedScale(),
                               .rotation = Pick(startRotation),
                               .spin = Pick(spin),
                               .tumble = Pick(tumble),
                               .color = startColors.empty() ? kWhite : startColors[PickIndex(startColors.size())],
                               .sprite = PickIndex(sprites.size())});
}

void ParticleSystem::Finish() {
    // Cleared before the action, so that it happens once and a callback that plays the system
    // again is not undone.
    run_->begun = false;
    switch (stopAction) {
        case StopAction::None:
            return;
        case StopAction::Disable:
            return object().SetActive(false);
        case StopAction::Destroy:
            return object().Destroy();
        case StopAction::Callback:
            return object().Send(kStoppedMessage, {}, Receiver::Optional);
    }
}

float ParticleSystem::worldScale() const {
    // Measured along the x axis alone, so uneven scaling counts by its width.
    return glm::length(object().toWorld().x);
}

}  // namespace engine
