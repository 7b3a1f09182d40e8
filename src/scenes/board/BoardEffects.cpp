/*
 * Builds the particle and trail effects of the board: the splash of a merge, the glow of a held
 * ball and the two missiles that the props send. Small helpers set up materials, layers and single
 * bursts, and the public functions stack them into one object each. The orders given to the
 * helpers count from `kEffectOrder`, which fixes what covers what inside an effect. The builders
 * for merges and missiles make templates, to be placed below an inactive parent.
 */
#include "scenes/board/BoardEffects.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "game/tips/EasyPoolMgr.h"
#include "scenes/board/Scenery.h"
#include "scenes/theme/Palette.h"

namespace scenes {
namespace {

constexpr Color kWarmLight = Color::Rgb(0xFFF1C9);
constexpr Color kFire = Color::Rgb(0xFF7A2E);
/// Above the walls and the floor.
constexpr int kEffectOrder = 10;

Material Paint(std::string_view picture, Color color = kWhite, Blend blend = Blend::Alpha) {
    return Material::Create(Sprite::Load(picture).texture(), color, blend);
}

// Opaque up to the given share of a particle's life, then evenly down to clear. With 0.25 and a
// life of 0.3 seconds, the fade begins after 0.075 seconds.
Gradient FadingFrom(float shareOfLife) {
    return {{shareOfLife, kWhite}, {1, kWhite.WithAlpha(0)}};
}

// `order` is relative: 0 is the lowest place among the effects, and the renderer gets
// `kEffectOrder` added to it.
ParticleSystem& AddParticles(Object& parent, std::string name, Material material, int order) {
    auto& particles = parent.AddChild(std::move(name)).Add<ParticleSystem>();
    particles.SetMaterial(std::move(material));
    particles.sortingLayer = kFrontLayer;
    particles.sortingOrder = kEffectOrder + order;
    return particles;
}

// Emits all of its particles at time 0. The short duration limits the emission, not the particles,
// which live for their own `startLifetime`.
ParticleSystem& AddBurst(Object& parent, std::string name, Material material, int order, int count) {
    ParticleSystem& particles = AddParticles(parent, std::move(name), std::move(material), order);
    particles.duration = 0.1f;
    particles.bursts = {{0, count}};
    return particles;
}

/// One picture that shoots open to `size` and fades.
ParticleSystem& AddBloom(Object& burst, std::string name, Material material, float size, float seconds) {
    ParticleSystem& bloom = AddBurst(burst, std::move(name), std::move(material), 0, 1);
    bloom.startSpeed = 0;
    bloom.startSize = size;
    bloom.startLifetime = seconds;
    // Shares of the final size, steep at first and then levelling off. A bloom of size 9 begins
    // 3.15 wide, is 6.12 wide after a fifth of its life and reaches 9 at its end.
    bloom.sizeOverLifetime = {{0, 0.35f}, {0.2f, 0.68f}, {0.5f, 0.9f}, {1, 1}};
    bloom.colorOverLifetime = FadingFrom(0.25f);
    return bloom;
}

void AddSpray(Object& burst) {
    ParticleSystem& spray = AddBurst(burst, "spray", Paint("effects/dot"), 1, 16);
    // Takes the burst's colour, since its own paint is plain white.
    spray.inheritsColor = true;
    spray.radius = 1.2f;
    spray.startSpeed = {10, 26};
    spray.startSize = {0.2f, 0.4f};
    spray.startLifetime = {0.3f, 0.55f};
    spray.drag = 5;
    // The first key lies at half of the life, so dots keep their full size until then and shrink
    // to nothing afterwards.
    spray.sizeOverLifetime = {{0.5f, 1}, {1, 0}};
}

void AddSparks(Object& burst) {
    // Order 3 lays the sparks over the other parts of a merge burst: blooms at 0, spray at 1 and
    // droplets at 2.
    ParticleSystem& sparks = AddBurst(burst, "sparks", Paint("effects/spark"), 3, 7);
    sparks.shape = ParticleSystem::Shape::Ring;
    sparks.radius = 1.3f;
    sparks.startColors = {kWhite, kWarmLight, theme::kGold};
    sparks.startSpeed = {5, 14};
    sparks.startSize = {0.8f, 1.4f};
    sparks.startLifetime = {0.4f, 0.7f};
    sparks.drag = 4.5f;
    sparks.spin = {-140, 140};
    sparks.sizeOverLifetime = {{0, 0.3f}, {0.2f, 1}, {1, 0}};
}

/// A picture that flies with a streak of light and a wake of sparks.
Object& AddMissile(Object& templates, std::string name, std::string_view picture, float scale, Color light) {
    Object& missile = templates.AddChild(std::move(name));
    // The head has the highest order, 12, over the wake at 11 and the streak at 10.
    AddPicture(missile, "head", picture, {0, 0}, kFrontLayer, kEffectOrder + 2).object().SetLocalScale(scale);

    auto& streak = missile.Add<TrailRenderer>();
    streak.SetMaterial(Paint("effects/trail", kWhite, Blend::Additive));
    streak.sortingLayer = kFrontLayer;
    streak.sortingOrder = kEffectOrder;
    streak.time = 0.16f;
    streak.startWidth = 0.45f;
    streak.endWidth = 0.08f;
    streak.colorGradient = Gradient::Between(light, light.WithAlpha(0));

    ParticleSystem& wake = AddParticles(missile, "wake", Paint("effects/spark"), 1);
    wake.looping = true;
    // In world space a spark stays where it was shed. In local space the whole wake would travel
    // along with the missile.
    wake.space = ParticleSystem::Space::World;
    // Counted by distance, so there are four sparks to a unit of flight at any speed, and none
    // while the missile rests.
    wake.rateOverDistance = 4;
    wake.radius = 0.12f;
    wake.startColors = {kWhite, light};
    wake.startSpeed = {0.3f, 1.2f};
    wake.startSize = {0.15f, 0.34f};
    wake.startLifetime = {0.15f, 0.3f};
    wake.sizeOverLifetime = Ramp<float>::Between(1, 0);
    return missile;
}

}  // namespace

Object& AddMergeBurst(Object& templates) {
    // The droplets are the root of the effect and the other parts hang below them, so
    // `StopAction::Destroy` on this system removes the whole burst. White is a neutral start: the
    // level holds a `BurstMaterial` for each look, made from the same picture.
    ParticleSystem& droplets = AddBurst(templates, "ballEffectObj", BurstMaterial(kWhite), 2, 13);
    droplets.stopAction = StopAction::Destroy;
    droplets.shape = ParticleSystem::Shape::Ring;
    droplets.radius = 1.1f;
    droplets.startSpeed = {8, 17};
    droplets.startSize = {0.4f, 0.85f};
    droplets.startLifetime = {0.45f, 0.8f};
    // Pulls the droplets down after they have shot outwards, while the other parts of the burst
    // get no gravity.
    droplets.gravity = {0, -24};
    droplets.drag = 2.8f;
    droplets.sizeOverLifetime = {{0, 0.7f}, {0.15f, 1}, {0.6f, 0.8f}, {1, 0}};

    Object& burst = droplets.object();
    // Glow, ring and spray inherit the burst's colour. The flash and the sparks do not, and keep
    // their warm light whichever balls merge.
    AddBloom(burst, "glow", Paint("effects/glow", kWhite, Blend::Additive), 9, 0.3f).inheritsColor = true;
    AddBloom(burst, "flash", Paint("effects/glow", kWarmLight, Blend::Additive), 4.5f, 0.16f);
    AddBloom(burst, "ring", Paint("effects/ring", kWhite, Blend::Additive), 6.4f, 0.34f).inheritsColor = true;
    AddSpray(burst);
    AddSparks(burst);
    return burst;
}

Material BurstMaterial(Color color) {
    return Paint("effects/droplet", color);
}

Object& AddHeldGlow(Object& ball) {
    SpriteRenderer& halo = AddPicture(ball, "OrbGlowPs", "effects/halo", {0, 0}, kBackLayer, -1);
    halo.color = kWarmLight;

    // A child of the halo, so the returned object moves, shows and hides both together.
    ParticleSystem& twinkles = AddParticles(halo.object(), "twinkles", Paint("effects/spark", kWarmLight), 0);
    twinkles.looping = true;
    // At lives of 0.4 to 0.7 seconds, nine a second means about five twinkles at a time.
    twinkles.rateOverTime = 9;
    twinkles.shape = ParticleSystem::Shape::Ring;
    twinkles.radius = 1.35f;
    twinkles.startSpeed = {0.5f, 1.3f};
    twinkles.startSize = {0.45f, 0.85f};
    twinkles.startLifetime = {0.4f, 0.7f};
    twinkles.sizeOverLifetime = {{0, 0}, {0.3f, 1}, {1, 0}};
    return halo.object();
}

Object& AddEliminateEffect(Object& templates) {
    return AddMissile(templates, E_EasyPollType::EliminateEffect, "effects/comet", 0.7f, theme::kGold);
}

Object& AddBombEffect(Object& templates) {
    return AddMissile(templates, E_EasyPollType::BombEffect, "effects/fireball", 0.55f, kFire);
}

}  // namespace scenes
