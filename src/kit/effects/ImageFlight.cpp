/*
 * Builds the tween of one image from the struct's own settings. Launch chains the spring-out, the
 * wait and the flight, and lays the shrink over them at a computed time. It changes no settings,
 * so one struct can serve a whole burst.
 */
#include "kit/effects/ImageFlight.h"

#include "engine/core/Random.h"
#include "engine/tween/ObjectTweens.h"

namespace kit {
namespace {

constexpr float kSpringSeconds = 0.3f;
constexpr float kSpringSpread = 0.2f;
constexpr float kDropHeight = 300;
/// An arc is up to this high, above or below the straight way.
constexpr int kArcHeight = 300;
constexpr float kShrinkSeconds = 0.3f;

}  // namespace

Sequence ImageFlight::Launch(Object& image, Vector3 ownScale, float share) const {
    const Sequence flight(image);
    SpringOut(flight, image, ownScale, share);
    flight.AppendInterval(moveDelayTime);
    if (moveType == MoveType::JumpTo) {
        const auto height = static_cast<float>(Random::Range(-kArcHeight, kArcHeight));
        flight.Append(Jump(image, target, height, 1, seconds));
    } else {
        flight.Append(Move(image, target, seconds));
    }
    // Timed for an average spring. With the default times the shrink starts at 1.6 seconds, while
    // a flight after a spring of 0.1 to 0.5 seconds ends between 1.4 and 1.8.
    flight.Insert(kSpringSeconds + moveDelayTime + seconds, Scale(image, 0, kShrinkSeconds));
    return flight;
}

void ImageFlight::SpringOut(const Sequence& flight, Object& image, Vector3 ownScale, float share) const {
    const float radius = Random::Range(radiusMin, radiusMax);
    // Without a burst no spring is appended, so the image shows at full scale and the wait begins
    // at once.
    if (spawnType != SpawnType::Explode && spawnType != SpawnType::Drop) return image.SetLocalScale(ownScale);

    const float springSeconds = kSpringSeconds + Random::Range(-kSpringSpread, kSpringSpread);
    const bool isRing = spawnType == SpawnType::Explode;
    const float angle = share * (isRing ? 2 * kPi : kPi / 2);
    const Vector3 spot = start + radius * Vector3(std::cos(angle), std::sin(angle), 0);
    Scale(image, isRing ? ownScale : Vector3(1), springSeconds).Ease(Ease::OutBack);
    flight.Append(isRing ? Move(image, spot, springSeconds)
                         : Jump(image, spot, kDropHeight, 1, springSeconds).Ease(Ease::OutBounce));
}

}  // namespace kit
