/*
 * Turns every living particle into quads for the batcher: first its streak, if there is a trail
 * material, then its picture. It only reads the particles, which the system's late frame moves and
 * removes. Draw serves the camera, while DrawParticles also works for a system hidden from it.
 */
#include "engine/core/Object.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Batcher.h"

namespace engine {
namespace {

/// A streak's width, as a share of its particle's.
constexpr float kTrailWidth = 0.6f;

/// `right` and `up` reach from the middle to the sides.
void AddPatch(Mesh& mesh, Vector2 middle, Vector2 right, Vector2 up, Color32 leftColor, Color32 rightColor) {
    mesh.AddQuad({{middle - right - up, 0}, {0, 0}, leftColor}, {{middle - right + up, 0}, {0, 1}, leftColor},
                 {{middle + right + up, 0}, {1, 1}, rightColor}, {{middle + right - up, 0}, {1, 0}, rightColor});
}

// A quarter turn: (1, 0) becomes (0, 1).
Vector2 TurnedLeft(Vector2 vector) {
    return {-vector.y, vector.x};
}

}  // namespace

void ParticleSystem::Draw(Batcher& batcher) {
    if (!hiddenFromCamera_) DrawParticles(batcher, kWhite);
}

void ParticleSystem::DrawParticles(Batcher& batcher, Color tint) const {
    if (run_->particles.empty()) return;
    if (inheritsColor && object().parent()) {
        if (const auto above = object().parent()->Get<ParticleSystem>()) tint = tint * above->sharedMaterial().color();
    }
    // World particles are stored in world coordinates, so the object's full transform would move
    // and scale them twice. Only its depth is still needed.
    const Affine toWorld = space == Space::Local ? object().toWorld() : Affine{.origin = {0, 0, object().position().z}};

    for (const Particle& particle : run_->particles) {
        const float life = InverseLerp(0, particle.lifetime, particle.age);
        const float halfWidth = particle.size * sizeOverLifetime.Evaluate(life) / 2;
        const Color32 color = Color32::From(particle.color * colorOverLifetime.Evaluate(life));
        const Vector2 heading = Normalized(particle.velocity);

        if (trailMaterial) {
            Mesh& streak = ScratchMesh();
            // Half the streak's length, as AddPatch reaches both ways from the middle. At velocity
            // (10, 0), 0.1 trail seconds and age 1, `back` is (-0.5, 0): the patch runs from the
            // particle, in full colour, to 1 unit behind it, where it is transparent. The age
            // keeps a young streak from reaching back beyond its birthplace.
            const Vector2 back = -particle.velocity * std::min(trailSeconds, particle.age) / 2.0f;
            AddPatch(streak, particle.position + back, back, TurnedLeft(heading) * halfWidth * kTrailWidth, color,
                     {color.r, color.g, color.b, 0});
            batcher.Add(streak, toWorld, {}, tint, trailMaterial);
        }

        // With no sprites the index is never below the size, so the material's texture is taken.
        const Texture& texture =
            particle.sprite < sprites.size() ? sprites[particle.sprite].texture() : sharedMaterial().texture();
        // A picture 64 wide and 32 high gives 0.5; without a texture the particle is square.
        const float aspect = texture ? texture.size().y / texture.size().x : 1;
        const float angle = particle.rotation * kDegreesToRadians;
        // For a heading of (0, 1) this is (1, 0), and turning it left again below gives the
        // heading as the picture's up. A particle at rest has no heading and falls back to its
        // rotation.
        const Vector2 right =
            alignToVelocity && heading != Vector2(0) ? -TurnedLeft(heading) : Vector2(std::cos(angle), std::sin(angle));
        // The cosine fakes a turn in depth: at one turn a second the picture is edge-on at age
        // 0.25 and upside down at 0.5.
        const float halfHeight = halfWidth * aspect * std::cos(2 * kPi * particle.tumble * particle.age);
        Mesh& mesh = ScratchMesh();
        AddPatch(mesh, particle.position, right * halfWidth, TurnedLeft(right) * halfHeight, color, color);
        batcher.Add(mesh, toWorld, texture, tint, sharedMaterial());
    }
}

}  // namespace engine
