#include "rewards/fly/UIRBFlyItem.h"

#include <memory>

#include "engine/core/Random.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/Image.h"
#include "rewards/fly/DNRpCtr.h"

namespace rewards {
namespace {

constexpr float kSpringSeconds = 0.3f;
constexpr float kSpringSpread = 0.2f;
constexpr float kDropHeight = 300;
/// An arc is up to this high, above or below the straight way.
constexpr int kArcHeight = 300;
constexpr float kShrinkSeconds = 0.3f;

}  // namespace

void UIRBFlyItem::Wake() {
    if (!cloneObject) cloneObject = object().child(0);
    cloneObject->SetActive(false);
    originScale = cloneObject->localScale();
}

void UIRBFlyItem::Emit(Vector3 endPos, int count, float seconds) {
    if (!live()) return;
    targetPosition = endPos;
    StartRoutine(FlyToDelay(count, seconds));
}

void UIRBFlyItem::Emit(int count, float seconds) {
    startPosition = object().position();
    targetPosition = targetObject ? targetObject->position() : Vector3(0);
    Emit(targetPosition, count, seconds);
}

void UIRBFlyItem::Emit(Vector3 startPos, Vector3 endPos, int count, float seconds, EmitCallback callback) {
    if (!live()) return;
    onParticleEmit = std::move(callback);
    duration = seconds;
    emitCount = count;
    startPosition = startPos;
    Emit(endPos, count, seconds);
}

void UIRBFlyItem::SetPicture(const Sprite& sprite) {
    const auto show = [&sprite](const Ref<Object>& coin) {
        const Ref<Image> image = coin->GetBelow<Image>(Among::All);
        image->SetSprite(sprite);
        image->SetNativeSize();
    };
    show(cloneObject);
    std::ranges::for_each(stack, show);
}

Ref<Object> UIRBFlyItem::Get() {
    if (stack.empty()) stack.emplace_back(cloneObject->Clone(object()));
    const Ref<Object> coin = stack.back();
    stack.pop_back();
    coin->SetActive(true);
    coin->SetParent(object());
    coin->SetLocalScale(originScale * DNRpCtr::I->scaleFactor());
    coin->SetRotation(cloneObject->rotation());
    coin->SetPosition(cloneObject->position());
    return coin;
}

void UIRBFlyItem::Put(Ref<Object> coin) {
    if (!coin) return;
    if (!isPool) {
        stack.clear();
        return object().Destroy();
    }
    coin->SetActive(false);
    if (coin->parent() != Ref(object())) coin->SetParent(object());
    if (std::ranges::find(stack, coin) == stack.end()) stack.push_back(std::move(coin));
}

Task<> UIRBFlyItem::FlyToDelay(int count, float seconds) {
    if (seconds == 0) seconds = duration;
    if (count == 0) count = emitCount;
    const auto flyNum = std::make_shared<int>(count);
    for (int i = 0; i < count; ++i) {
        const Ref<Object> coin = Get();
        coin->SetPosition(startPosition);
        if (onParticleEmit) onParticleEmit(coin, i, count);
        const Vector3 scale = coin->localScale();
        coin->SetLocalScale(0);
        coin->MakeLastSibling();
        if (emitTime > 0) co_await Seconds(emitTime);

        const Sequence flight(coin);
        SpringOut(flight, *coin, scale, static_cast<float>(i) / static_cast<float>(count));
        AppendFlight(flight, *coin, seconds);
        flight.AppendCallback([this, coin, scale, flyNum] { Arrive(coin, scale, --*flyNum == 0); });
        flight.Id(coin).OwnedBy(this);
    }
}

void UIRBFlyItem::SpringOut(const Sequence& flight, Object& coin, Vector3 scale, float share) const {
    const float radius = Random::Range(radiusMin, radiusMax);
    if (spawnType == SpawnType::Liner) return coin.SetLocalScale(scale);

    const float seconds = kSpringSeconds + Random::Range(-kSpringSpread, kSpringSpread);
    const bool isRing = spawnType == SpawnType::Explode;
    const float angle = share * (isRing ? 2 * kPi : kPi / 2);
    const Vector3 spot = startPosition + radius * Vector3(std::cos(angle), std::sin(angle), 0);
    Scale(coin, isRing ? scale : Vector3(1), seconds).Ease(Ease::OutBack).Id(coin);
    flight.Append(isRing ? Move(coin, spot, seconds) : Jump(coin, spot, kDropHeight, 1, seconds).Ease(Ease::OutBounce));
}

void UIRBFlyItem::AppendFlight(const Sequence& flight, Object& coin, float seconds) const {
    flight.AppendInterval(moveDelayTime);
    if (moveType == MoveType::JumpTo) {
        const auto height = static_cast<float>(Random::Range(-kArcHeight, kArcHeight));
        flight.Append(Jump(coin, targetPosition, height, 1, seconds));
    } else {
        flight.Append(Move(coin, targetPosition, seconds));
    }
    flight.Insert(kSpringSeconds + moveDelayTime + seconds, Scale(coin, 0, kShrinkSeconds));
}

void UIRBFlyItem::Arrive(Ref<Object> coin, Vector3 scale, bool isLast) {
    if (onActEnd) onActEnd(coin);
    if (isLast && onAllActEnd) onAllActEnd(coin);
    KillTweens(coin);
    coin->SetLocalScale(scale);
    Put(coin);
}

}  // namespace rewards
