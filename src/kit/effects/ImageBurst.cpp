/*
 * Starts a burst and builds each image's tween for the derived component. The Emit overloads store
 * the start and target and then run FlyToDelay, which the derived class supplies; Launch reads
 * those fields. A flight is an optional spring-out, a wait, the way to the target and a shrink.
 */
#include "kit/effects/ImageBurst.h"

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

void ImageBurst::Emit(Vector3 endPos, int count, float seconds) {
    if (!live()) return;
    // Launch reads this when an image leaves, so a new emission also redirects images of an
    // earlier one that still wait.
    targetPosition = endPos;
    StartRoutine(FlyToDelay(count, seconds));
}

void ImageBurst::Emit(int count, float seconds) {
    startPosition = object().position();
    Emit(targetObject ? targetObject->position() : Vector3(0), count, seconds);
}

void ImageBurst::EmitAgain(Vector3 startPos, Vector3 endPos, int count, float seconds) {
    duration = seconds;
    emitCount = count;
    startPosition = startPos;
    Emit(endPos, count, seconds);
}

Sequence ImageBurst::Launch(Object& image, Vector3 ownScale, float share, float seconds) const {
    const Sequence flight(image);
    SpringOut(flight, image, ownScale, share);
    flight.AppendInterval(moveDelayTime);
    if (moveType == MoveType::JumpTo) {
        const auto height = static_cast<float>(Random::Range(-kArcHeight, kArcHeight));
        flight.Append(Jump(image, targetPosition, height, 1, seconds));
    } else {
        flight.Append(Move(image, targetPosition, seconds));
    }
    // Placed at a fixed time, 0.3 + 0.3 + 1 = 1.6 seconds with the default times, whereas the
    // spring's random length shifts the arrival.
    flight.Insert(kSpringSeconds + moveDelayTime + seconds, Scale(image, 0, kShrinkSeconds));
    return flight;
}

void ImageBurst::SpringOut(const Sequence& flight, Object& image, Vector3 ownScale, float share) const {
    const float radius = Random::Range(radiusMin, radiusMax);
    if (spawnType != SpawnType::Explode && spawnType != SpawnType::Drop) return image.SetLocalScale(ownScale);

    const float springSeconds = kSpringSeconds + Random::Range(-kSpringSpread, kSpringSpread);
    const bool isRing = spawnType == SpawnType::Explode;
    // A share of 0.5 points to 180 degrees on the ring, but to 45 on the quarter.
    const float angle = share * (isRing ? 2 * kPi : kPi / 2);
    const Vector3 spot = startPosition + radius * Vector3(std::cos(angle), std::sin(angle), 0);
    // Runs beside the flight, not in it, so the image grows while it moves out.
    Scale(image, isRing ? ownScale : Vector3(1), springSeconds).Ease(Ease::OutBack);
    flight.Append(isRing ? Move(image, spot, springSeconds)
                         : Jump(image, spot, kDropHeight, 1, springSeconds).Ease(Ease::OutBounce));
}

}  // namespace kit
