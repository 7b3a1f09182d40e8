#pragma once

#include <string_view>
#include <vector>

#include "engine/render/Gradient.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

/// A number drawn anew for each particle: `{0.4f, 0.8f}`, or a constant.
struct Spread {
    Spread(float constant = 0) : min(constant), max(constant) {}
    Spread(float least, float most) : min(least), max(most) {}

    float min, max;
};

/// What a system does once it, and every system below it, has stopped and its last particle has died.
enum class StopAction { None, Disable, Destroy, Callback };

/// Emits, moves and draws flat particles. Lengths are in its object's own units (pixels, in the UI), so an effect
/// scales with its object. Its random numbers are its own: an effect never changes the game that a seed gives.
class ParticleSystem : public Behaviour<ParticleSystem, Renderer> {
public:
    /// Sent to the components of its object by `StopAction::Callback`.
    static constexpr std::string_view kStoppedMessage = "OnParticleSystemStopped";

    struct Burst {
        /// Seconds into the cycle.
        float time = 0;
        int count = 0;
    };
    /// Particles fly away from the middle of a disc or a ring, and in `direction` from anywhere in a box.
    enum class Shape { Disc, Ring, Box };
    /// Whether particles go along when the object moves.
    enum class Space { Local, World };

    // When particles are born.
    /// Plays whenever it is enabled.
    bool playOnWake = true;
    bool looping = false;
    /// Of one cycle of emission, in seconds.
    float duration = 1;
    StopAction stopAction = StopAction::None;
    bool emissionEnabled = true;
    std::vector<Burst> bursts;
    float rateOverTime = 0;
    /// For each unit that the object moves.
    float rateOverDistance = 0;
    int maxParticles = 300;

    // Where.
    Shape shape = Shape::Disc;
    float radius = 0;
    Vector2 boxSize{0, 0};
    /// Particles leave within a fan of `arc` degrees around `direction`; 90 is up.
    float direction = 90;
    float arc = 360;
    Space space = Space::Local;

    // How they start.
    Spread startLifetime = 1;
    Spread startSpeed = 1;
    /// The width; the height follows from the picture's shape.
    Spread startSize = 1;
    Spread startRotation = 0;
    /// Each takes one of them at random; white if there is none.
    std::vector<Color> startColors;
    /// The same; the material's texture if there is none.
    std::vector<Sprite> sprites;

    // How they live.
    Vector2 gravity{0, 0};
    /// Speed falls to 1/e in 1/`drag` seconds.
    float drag = 0;
    /// Degrees a second.
    Spread spin = 0;
    /// Turns a second about its own width, as confetti tumbles.
    Spread tumble = 0;
    /// Keeps the picture's top pointing the way it flies, instead of spinning.
    bool alignToVelocity = false;
    Ramp<float> sizeOverLifetime;
    Gradient colorOverLifetime;
    /// Tints it with the material's colour of the system on its parent, so that one material colours a whole effect.
    bool inheritsColor = false;
    /// With a material, each particle draws a streak as long as it flies in `trailSeconds`.
    Material trailMaterial;
    float trailSeconds = 0.1f;

    // These three act on the systems below it too.
    /// Begins a new cycle, unless it is looping already. Particles that are alive stay. A hidden one begins when shown.
    void Play();
    /// Ends the emission; particles live out their time.
    void Stop();
    /// Removes all particles.
    void Clear();
    /// Emits at once, whether or not it is playing.
    void Emit(int count);

    /// It is emitting, or it or a system below it has particles left.
    bool playing() const;
    int particleCount() const { return static_cast<int>(run_->particles.size()); }

    /// Leaves the drawing to the caller of `DrawParticles`.
    void HideFromCamera() { hiddenFromCamera_ = true; }
    void DrawParticles(Batcher& batcher, Color tint) const;
    void Draw(Batcher& batcher) override;

private:
    struct Particle {
        Vector2 position, velocity;
        float age, lifetime, size, rotation, spin, tumble;
        Color color;
        std::size_t sprite;
    };
    struct Run {
        std::vector<Particle> particles;
        bool emitting = false;
        /// Has been played, and its stop action is still to come.
        bool begun = false;
        float time = 0;
        /// The part of a particle that the rates have earned so far.
        float credit = 0;
        /// In the world, a frame ago; unknown in a run's first frame.
        std::optional<Vector2> lastPosition;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

    void Begin();
    void Move(float seconds);
    void EmitByRates(float seconds);
    void EmitBursts(float seconds);
    /// `shift` moves its birthplace in the world.
    void Spawn(Vector2 shift);
    void Finish();
    /// World units for one of the object's own.
    float worldScale() const;
    /// What the particles' stored lengths are to the object's own.
    float storedScale() const { return space == Space::World ? worldScale() : 1; }

    bool hiddenFromCamera_ = false;
    Transient<Run> run_;
};

}  // namespace engine
