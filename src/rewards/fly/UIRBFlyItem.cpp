/*
 * Sends copies of a hidden template from one point to another, one after the other. The emit
 * routine takes each coin from `stack` through `Get` and launches it; the end of its flight calls
 * `Arrive`, which runs the callbacks and gives the coin to `Put`. `Get` reads the scale factor
 * from `DNRpCtr::I`, so that layer must have woken before the first burst.
 */
#include "rewards/fly/UIRBFlyItem.h"

#include <memory>

#include "engine/tween/ObjectTweens.h"
#include "engine/ui/Image.h"
#include "rewards/fly/DNRpCtr.h"

namespace rewards {

void UIRBFlyItem::Wake() {
    if (!cloneObject) cloneObject = object().child(0);
    cloneObject->SetActive(false);
    originScale = cloneObject->localScale();
}

void UIRBFlyItem::Emit(Vector3 startPos, Vector3 endPos, int count, float seconds, EmitCallback callback) {
    if (!live()) return;
    onParticleEmit = std::move(callback);
    EmitAgain(startPos, endPos, count, seconds);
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
    // A new clone passes through the stack too, so new and reused coins get the same reset below.
    if (stack.empty()) stack.emplace_back(cloneObject->Clone(object()));
    const Ref<Object> coin = stack.back();
    stack.pop_back();
    coin->SetActive(true);
    coin->SetParent(object());
    // Worked out from `originScale` each time, so that the factor does not build up over reuses.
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
    // A coin that is put back twice is stored once; otherwise two flights could be given the same
    // coin.
    if (std::ranges::find(stack, coin) == stack.end()) stack.push_back(std::move(coin));
}

Task<> UIRBFlyItem::FlyToDelay(int count, float seconds) {
    if (seconds == 0) seconds = duration;
    if (count == 0) count = emitCount;
    // The flights share this countdown, so the last coin is the last to arrive, not the last to be
    // emitted.
    const auto flyNum = std::make_shared<int>(count);
    for (int i = 0; i < count; ++i) {
        const Ref<Object> coin = Get();
        coin->SetPosition(startPosition);
        if (onParticleEmit) onParticleEmit(coin, i, count);
        // Read after the callback, so a scale set there is the one the coin flies with. The coin
        // then waits for its launch at scale 0, unseen.
        const Vector3 scale = coin->localScale();
        coin->SetLocalScale(0);
        coin->MakeLastSibling();
        if (emitTime > 0) co_await Seconds(emitTime);

        const Sequence flight = Launch(*coin, scale, static_cast<float>(i) / static_cast<float>(count), seconds);
        flight.AppendCallback([this, coin, scale, flyNum] { Arrive(coin, scale, --*flyNum == 0); });
        flight.Id(coin).OwnedBy(this);
    }
}

void UIRBFlyItem::Arrive(Ref<Object> coin, Vector3 scale, bool isLast) {
    if (onActEnd) onActEnd(coin);
    if (isLast && onAllActEnd) onAllActEnd(coin);
    KillTweens(coin);
    coin->SetLocalScale(scale);
    Put(coin);
}

}  // namespace rewards
