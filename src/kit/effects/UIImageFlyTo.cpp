#include "kit/effects/UIImageFlyTo.h"

#include "engine/core/Random.h"
#include "engine/tween/ObjectTweens.h"

namespace kit {
namespace {

constexpr float kBurstSeconds = 0.3f;
constexpr float kBurstSpread = 0.2f;
constexpr float kShrinkSeconds = 0.3f;
constexpr int kJumpHeight = 300;

}  // namespace

void UIImageFlyTo::Emit(Vector3 endPos, int count, float duration) {
    if (!live()) return;
    targetPosition = endPos;
    StartRoutine(FlyToDelay(count, duration));
}

void UIImageFlyTo::Emit(int count, float duration) {
    startPosition = object().position();
    Emit(targetObject ? targetObject->position() : Vector3(0), count, duration);
}

void UIImageFlyTo::Emit(Vector3 startPos, Vector3 endPos, int count, float duration, EmitCallback callback) {
    if (!live()) return;
    onParticleEmit = std::move(callback);
    this->duration = duration;
    emitCount = count;
    startPosition = startPos;
    Emit(endPos, count, duration);
}

Task<> UIImageFlyTo::FlyToDelay(int count, float seconds) {
    if (seconds == 0) seconds = duration;
    if (count == 0) count = emitCount;
    for (int i = 0; i < count && bhvEasyPool && bhvEasyPool->cloneObject; ++i) {
        const Ref<Object> image = bhvEasyPool->Get();
        image->SetPosition(startPosition);
        // A copy, for the callback may emit again and so replace itself.
        if (const EmitCallback hook = onParticleEmit) hook(*image, i, count);
        if (!image) continue;

        const Vector3 ownScale = image->localScale();
        image->SetLocalScale(0);
        image->MakeLastSibling();
        if (emitTime > 0) co_await Seconds(emitTime);
        if (image) Launch(*image, ownScale, static_cast<float>(i) / static_cast<float>(count), seconds);
    }
}

Sequence UIImageFlyTo::Burst(Object& image, Vector3 ownScale, float share) const {
    const float radius = Random::Range(radiusMin, radiusMax);
    const Sequence sequence(image);
    if (spawnType != SpawnType::Explode && spawnType != SpawnType::Drop) {
        image.SetLocalScale(ownScale);
        return sequence;
    }

    const bool drops = spawnType == SpawnType::Drop;
    const float seconds = kBurstSeconds + Random::Range(-kBurstSpread, kBurstSpread);
    const float angle = share * (drops ? kPi / 2 : 2 * kPi);
    const Vector3 spot = startPosition + radius * Vector3(std::cos(angle), std::sin(angle), 0);
    Scale(image, drops ? Vector3(1) : ownScale, seconds).Ease(Ease::OutBack);
    return sequence.Append(drops ? Jump(image, spot, kJumpHeight, 1, seconds).Ease(Ease::OutBounce)
                                 : Move(image, spot, seconds));
}

void UIImageFlyTo::Launch(Object& image, Vector3 ownScale, float share, float seconds) const {
    const Sequence sequence = Burst(image, ownScale, share).AppendInterval(moveDelayTime);
    if (moveType == MoveType::JumpTo) {
        const auto height = static_cast<float>(Random::Range(-kJumpHeight, kJumpHeight));
        sequence.Append(Jump(image, targetPosition, height, 1, seconds));
    } else {
        sequence.Append(Move(image, targetPosition, seconds));
    }
    sequence.Insert(kBurstSeconds + moveDelayTime + seconds, Scale(image, 0, kShrinkSeconds));
    sequence.Id(image).OnComplete([image = Ref(image), ownScale, pool = bhvEasyPool] {
        KillTweens(image);
        image->SetLocalScale(ownScale);
        if (pool) pool->Put(image);
    });
}

}  // namespace kit
