/*
 * Builds the moving decorations of the scenes: springing scales, rays, a spinner, a pointing hand,
 * and particle showers. The movers create a picture with the helpers of Placing and Surfaces, then
 * pass it through `Animate`, which lets `Liveliness::AddTo` attach a component for each motion
 * asked for. The particle effects share another path: a box of no size at the parent's centre, a
 * `ParticleSystem` set up field by field, and at last a `UIParticle` on the same object, which is
 * what the caller gets back.
 */
#include "scenes/theme/Effects.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Ease.h"
#include "kit/motions/BhvRotate.h"
#include "kit/waves/BhvSine.h"

namespace scenes::theme {
namespace {

constexpr float kRaysTurn = 14;
constexpr float kSpinnerTurn = 300;
/// Where the fingertip lies in the hand's picture.
const Vector2 kFingertip{0.375f, 0.96f};

// The box has no size, so the effect takes up no area and its object is a plain point to pin
// elsewhere.
ParticleSystem& AddParticles(Node parent, std::string name, std::initializer_list<std::string_view> pictures) {
    auto& particles = PinCenter(Box(parent, std::move(name), {})).Add<ParticleSystem>();
    for (const std::string_view picture : pictures) particles.sprites.push_back(Sprite::Load(picture));
    return particles;
}

UIParticle& ShowInUI(const ParticleSystem& particles) {
    return particles.object().Add<UIParticle>();
}

/// From `fromScale` a little past the full size, and back to it.
auto SpringPose(float fromScale) {
    // `fromScale` is captured by value because the clip keeps this function after `SpringUp` has
    // returned.
    return [fromScale](Object& target, float phase) {
        // `std::lerp` extrapolates beyond 1, which the overshoot relies on: from 0.5, an eased
        // value of 1.1 gives a scale of 1.05. A clamped blend would stop dead at full size.
        target.SetLocalScale(std::lerp(fromScale, 1.0f, Eased(Ease::OutBack, phase)));
    };
}

}  // namespace

void Liveliness::AddTo(Object& object) const {
    // Each non-zero swing gets a `BhvSine` of its own, so one object may carry three at once. A
    // second `AddTo` on the same object adds further ones instead of replacing these.
    const auto swing = [&](BhvSine::Movement movement, float magnitude) {
        if (magnitude == 0) return;
        auto& sine = object.Add<BhvSine>();
        sine.movement = movement;
        sine.period = period;
        // The share becomes seconds: a phase of 0.25 in a period of 1.6 starts 0.4 seconds in.
        sine.periodOffset = phase * period;
        sine.SetMagnitude(magnitude);
        sine.Init();
    };
    if (turn != 0) object.Add<BhvRotate>().angle.z = -turn;
    swing(BhvSine::Movement::eulerZ, sway);
    swing(BhvSine::Movement::scale, pulse);
    swing(BhvSine::Movement::vertical, bob);
}

ClipPlayer& SpringUp(Node thing, float fromScale, float seconds) {
    auto& player = thing->Add<ClipPlayer>();
    player.playOnWake = true;
    player.clip = {.length = seconds, .pose = SpringPose(fromScale)};
    return player;
}

Image& Rays(Node parent, float size, Color color) {
    return Animate(PinCenter(Tint(Picture(parent, "rays", "effects/rays", size), color)), {.turn = kRaysTurn});
}

Image& Spinner(Node parent, std::string name, float size) {
    return Animate(Icon(parent, std::move(name), "spinner", size), {.turn = kSpinnerTurn});
}

Object& Hand(Node parent, std::string name, Vector2 offset, float width) {
    Object& hand = PinCenter(Box(parent, std::move(name), {}), anchor::kCenter, offset);
    Image& picture = PinCenter(Picture(hand, "picture", "emblems/hand", width));
    // This must follow `PinCenter`, which sets the pivot to the centre. With the pivot on the
    // fingertip, the tilt and the pulse leave the tip in place; the bob moves the picture within
    // `hand`, whose own position stays the caller's.
    picture.rectTransform().SetPivot(kFingertip);
    picture.object().SetLocalEulerAngles({0, 0, 20});
    Animate(picture, {.pulse = 0.06f, .bob = 14, .period = 0.9f});
    return hand;
}

Object& Showpiece(Node parent, std::string name, std::string_view path, float width) {
    Object& showpiece = parent->AddChild(std::move(name));
    Image& picture = PinCenter(Picture(showpiece, "picture", path, width));
    const Vector2 size = picture.rectTransform().size();
    // The showpiece claims the picture's size alone, so in a row or column the rays and sparkles
    // spill over without taking room.
    Size(showpiece, size);
    // On a panel the rays must not reach its rim.
    const float reach = Backing::IsLightAt(parent) ? 1.7f : 2.4f;
    // A picture of 300 by 200 gets rays 510 wide on a light surface and 720 elsewhere. They are
    // created after the picture, whose size they need, so they have to be moved behind it.
    Rays(showpiece, std::max(size.x, size.y) * reach).object().MakeFirstSibling();
    Sparkles(showpiece, "sparkles", size * Vector2(1.5f, 1));
    Animate(picture, {.sway = 2, .bob = 8, .period = 2.4f});
    return showpiece;
}

void Twinkle(ParticleSystem& sparkles, Vector2 area) {
    sparkles.looping = true;
    sparkles.rateOverTime = 7;
    sparkles.shape = ParticleSystem::Shape::Box;
    sparkles.boxSize = area;
    sparkles.startLifetime = {0.7f, 1.2f};
    sparkles.startSpeed = {5, 25};
    sparkles.startSize = {36, 84};
    sparkles.startColors = {kLight, kGold};
    // Each pair is a share of the lifetime and a share of the size: a spark swells from nothing
    // and shrinks to nothing, so none pops in or out.
    sparkles.sizeOverLifetime = {{0, 0}, {0.35f, 1}, {1, 0}};
}

UIParticle& Sparkles(Node parent, std::string name, Vector2 area) {
    auto& sparkles = AddParticles(parent, std::move(name), {"effects/spark"});
    Twinkle(sparkles, area);
    return ShowInUI(sparkles);
}

UIParticle& StarBurst(Node parent, std::string name, float radius) {
    auto& burst = AddParticles(parent, std::move(name), {"effects/star", "effects/spark"});
    burst.duration = 0.1f;
    burst.bursts = {{.count = 22}};
    burst.radius = radius / 10;
    burst.drag = 5;
    burst.startLifetime = {0.45f, 0.8f};
    // Speed is tied to drag, so that speed over drag runs from a third of the radius to all of it.
    // A radius of 300 gives 500 to 1500.
    burst.startSpeed = {radius * burst.drag / 3, radius * burst.drag};
    burst.startSize = {14 + radius / 20, 24 + radius / 7};
    burst.startRotation = {0, 360};
    burst.spin = {-180, 180};
    burst.startColors = {kGold, kGold, kLight};
    burst.sizeOverLifetime = {{0, 0.5f}, {0.2f, 1}, {0.6f, 0.9f}, {1, 0}};
    return ShowInUI(burst);
}

UIParticle& Confetti(Node parent, std::string name) {
    constexpr std::size_t kBrightOrbs = 8;
    auto& confetti = AddParticles(parent, std::move(name), {"effects/confetti", "effects/confetti", "effects/star"});
    confetti.duration = 0.5f;
    // The second burst has to fall within `duration`: 0.25 of 0.5 seconds, for 100 pieces in all.
    confetti.bursts = {{.count = 60}, {.time = 0.25f, .count = 40}};
    confetti.arc = 130;
    confetti.drag = 2.2f;
    confetti.gravity = {0, -950};
    confetti.startLifetime = {2.2f, 3.4f};
    confetti.startSpeed = {900, 2900};
    confetti.startSize = {20, 34};
    confetti.startRotation = {0, 360};
    confetti.spin = {-240, 240};
    confetti.tumble = {0.6f, 1.8f};
    // `first` checks its count against the length of `kOrbs` at compile time, so a table cut below
    // eight entries does not build.
    for (const OrbLook& orb : std::span(kOrbs).first<kBrightOrbs>()) confetti.startColors.push_back(orb.body);
    confetti.colorOverLifetime = {{0.8f, kLight}, {1, kLight.WithAlpha(0)}};
    return ShowInUI(confetti);
}

}  // namespace scenes::theme
