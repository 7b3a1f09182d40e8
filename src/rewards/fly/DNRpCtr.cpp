/*
 * Sends bursts of coins flying towards a balance and raises that balance's event as each coin
 * lands. Start makes the pool of bursts only if earning is switched on, and without it FlyItem
 * does nothing. A burst is taken from the pool, set up, emitted, and put back by its own last
 * callback. Apart from that, the controller writes down where the pointer is, measured from the
 * top, and shows its two figures when an event asks for them.
 */
#include "rewards/fly/DNRpCtr.h"

#include "engine/core/Log.h"
#include "engine/culture/FormatText.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "foundation/events/GlobalEvent.h"
#include "foundation/random/MyRandom.h"
#include "framework/audio/AudioManager.h"
#include "server/DNEvents.h"
#include "server/manager/DNGameManager.h"

namespace rewards {
namespace {

constexpr int kMostBursts = 5;
constexpr int kFewestCoins = 5;
constexpr int kMostCoins = 7;
constexpr float kLeastRadius = 20;
constexpr float kGreatestRadius = 150;
constexpr float kFlightSeconds = 1;

/// What the coins of one balance sound like, and the event that each raises as it arrives.
struct CoinKind {
    const char* sound;
    const char* arrivalEvent;
};

// Any other tag has no kind: its coins still fly, but without a sound or an event.
std::optional<CoinKind> KindOf(DNRpCtr::E_FlyItemTag tag) {
    if (tag == DNRpCtr::E_FlyItemTag::RB) return CoinKind{"CoinFly", DNEvents::OnFreshRealMoneyNum};
    if (tag == DNRpCtr::E_FlyItemTag::FRB) return CoinKind{"MoneyFly", DNEvents::FRB_Refresh};
    return std::nullopt;
}

}  // namespace

void DNRpCtr::OnEnable() {
    GlobalEvent::AddListener(DNEvents::OnFreshIsShowRp, this, &DNRpCtr::IsShowRp);
}

void DNRpCtr::OnDisable() {
    GlobalEvent::RemoveListener(DNEvents::OnFreshIsShowRp, this, &DNRpCtr::IsShowRp);
}

void DNRpCtr::Start() {
    if (!DNGameManager::I->earningSwitch) return;
    poolFactory.emplace(object(), std::string(kPoolFolder));
    poolFactory->CreatePool(kBurstName, 1);
}

void DNRpCtr::FlyItem(Vector3 posBegin, Vector3 posEnd, Ref<Object> parent, const Sprite& sprite,
                      UIRBFlyItem::SpawnType spawnType, E_FlyItemTag flyTag) {
    // Having no pool and getting no burst from it end alike: nothing flies.
    const Ref<Object> burst = poolFactory ? poolFactory->GetObjectFromPool(kBurstName, kMostBursts) : nullptr;
    if (!burst) return;
    burst->SetParent(std::move(parent));
    // Set after the parent, because the position is relative to it.
    burst->SetLocalPosition(Vector3(0));

    const std::optional<CoinKind> kind = KindOf(flyTag);
    UIRBFlyItem& coins = *burst->Get<UIRBFlyItem>();
    coins.radiusMin = kLeastRadius;
    coins.radiusMax = kGreatestRadius;
    coins.spawnType = spawnType;
    // Both callbacks are set anew for each flight, since a pooled burst may have served another
    // balance. `kind` is captured by value because the coins land after this method has returned.
    coins.onActEnd = [kind](const Ref<Object>& /*coin*/) {
        if (kind) GlobalEvent::Dispatcher(kind->arrivalEvent);
    };
    coins.onAllActEnd = [controller = self(), burst](const Ref<Object>& /*coin*/) {
        // The controller may be gone by the time the last coin lands, so it is tested first.
        if (controller) controller->poolFactory->PutSceneObject(burst, kBurstName);
    };
    if (sprite) coins.SetPicture(sprite);
    if (kind) AudioManager::Instance().Play(kind->sound, 1, true);
    // Comes last, when the radii, the callbacks and the picture are in place.
    coins.Emit(posBegin, posEnd, MyRandom::Range(kFewestCoins, kMostCoins + 1), kFlightSeconds);
}

void DNRpCtr::GetPosition(Ref<Object> /*button*/) {
    const Vector2 pointer = Input::pointer().position;
    // Turns a height from the bottom into one from the top. With a canvas 1920 high, a scale of
    // 0.5 and a pointer at 200, it is 960 - 200 = 760.
    const float fromTop = canvasGame->rectTransform().size().y * scaleFactor() - pointer.y;
    lastC = FormatText("{0},{1}", pointer.x, fromTop);
    Log::Info("鼠标的值({}, {})", pointer.x, pointer.y);
    Log::Info("相对于屏幕的左上角的坐标 ({}, {})", pointer.x, fromTop);
    Log::Info("{}", lastC);
}

void DNRpCtr::IsShowRp(bool isShowRp) {
    for (const Ref<Object>& figure : {rpdoll, frpdoll}) {
        // Either figure may be unset, and one that is already active is left alone.
        if (figure && !figure->active()) figure->SetActive(isShowRp);
    }
}

float DNRpCtr::scaleFactor() const {
    // The vertical scale is enough, as only a height is multiplied by it.
    return canvasGame->object().localScale().y;
}

}  // namespace rewards
