/*
 * Shows what a claim has granted, adds up further grants while it is open, and sends the coins to
 * their counters when it closes. `Show` stores the grant and either opens the window or adds to
 * the sums on display; both ways pass through `RefreshTrueData`. `udCoin` and `udAmount` hold the
 * sums since opening, while `coinGain` holds the latest grant alone and decides whether coins fly.
 * A second ad brings its grant back through `Show`, not through the ad's callback.
 */
#include "rewards/redbag/UIRBGainRedBag.h"

#include <limits>

#include "ads/facade/GameAd.h"
#include "engine/core/Log.h"
#include "engine/culture/FormatText.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioManager.h"
#include "framework/windows/UIManager.h"
#include "kit/index/UISwitchChild.h"
#include "kit/numbers/UIRollNumber.h"
#include "kit/popups/UIPopAnimate.h"
#include "rewards/fly/DNRpCtr.h"
#include "rewards/frb/account/FRBAccountManager.h"
#include "server/analytics/ThinkingAnalyticsManager.h"
#include "server/manager/DNGameManager.h"

namespace rewards {
namespace {

constexpr float kButtonsDelay = 1;
constexpr float kDeclineDelay = 2.5f;
/// The red bag's coins start this far above the window's centre, and the second balance's as far below it.
const Vector3 kBurstOffset{0, 150, 0};

UIRollNumber& RollOf(const Ref<Text>& text) {
    return *text->object().Get<UIRollNumber>();
}

// Added in 64 bits, where two ints cannot overflow, then held to the range of int: 2,147,483,000
// and 1,000 give 2,147,483,647.
int SumWithinRange(int a, int b) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{a} + b, Limits::min(), Limits::max()));
}

}  // namespace

void UIRBGainRedBag::Start() {
    UIManager::AddBtnListener(object());
}

bool UIRBGainRedBag::OnMessage(const Message& message) {
    return message.Deliver("OnBtnClick", this, &UIRBGainRedBag::OnBtnClick);
}

void UIRBGainRedBag::OnBtnClick(Ref<Object> trsTarget) {
    if (trsTarget->name == "btnAd") WatchAd();
    if (trsTarget->name == "closeBtn" || trsTarget->name == "btnGain") Close();
}

void UIRBGainRedBag::Open(bool /*isTrue*/, int mCoinFGain) {
    closeSource = {};
    opened_ = true;
    object().MakeLastSibling();
    // An exit that is still running would hide this grant too.
    KillTweens(object());
    // A `ShowLater` left from the last opening would switch its part on too early. This has to
    // precede the `StartRoutine` calls below.
    StopAllRoutines();
    object().Get<UIPopAnimate>()->PopStart();
    trsGain->SetActive(false);
    trsFGain->SetActive(false);
    StartRoutine(ShowLater(trsGoBottom, kButtonsDelay));

    // The sums must be cleared before `RefreshTrueData`, which adds the stored grant to them.
    udCoin = 0;
    udAmount = 0;
    coinGain = 0;
    coinFGain = mCoinFGain;
    RollOf(txtGain).ForceSetValue(0);
    RefreshTrueData();
    AudioManager::Instance().Play("Congratulations");
}

Task<> UIRBGainRedBag::Show(const RewardData& grant) {
    // Stored before `Open`, which reads it for the first sums.
    grant_ = grant;
    if (!isOpen()) {
        Open(true, 0);
        return Task();
    }
    // It may lie under the window whose ad earned this grant.
    object().MakeLastSibling();
    RefreshTrueData();
    onSecondGrant();
    return Task();
}

Task<> UIRBGainRedBag::ShowLater(Ref<Object> part, float seconds) {
    part->SetActive(false);
    co_await Seconds(seconds);
    part->SetActive(true);
}

void UIRBGainRedBag::RefreshSwitchNode() {
    // With earning off, or any other value of `doubleSwitch`, the window shows the collect view.
    // On the offer view the close button follows after `kDeclineDelay`.
    const bool offersMore = DNGameManager::I->earningSwitch && grant_.doubleSwitch == kYes;
    uISwitchChild->SetIndex(offersMore ? kOfferView : kCollectView);
    if (offersMore) {
        StartRoutine(ShowLater(closeBtn, kDeclineDelay));
    } else {
        closeBtn->SetActive(false);
    }
}

void UIRBGainRedBag::RefreshTrueData() {
    RefreshSwitchNode();
    trsGain->SetActive(DNGameManager::I->earningSwitch);
    if (!DNGameManager::I->earningSwitch) return;

    const RewardData& grant = grant_;
    AddCoins(grant);
    // The amount is read by English rules whatever the player's culture, and only its display
    // follows the latter. Grants of 1.25 and 0.75 make 2; an unreadable amount adds nothing.
    udAmount += Culture::Named("en").ParseDouble(grant.rewardAmount).value_or(0);
    RollOf(txtGain).SetTargetValue(static_cast<float>(udCoin));
    txtMoney->SetText("≈" + grant.currencyCode + " " + Culture::Current().FormatDecimal(udAmount));
}

void UIRBGainRedBag::AddCoins(const RewardData& grant) {
    Log::Info("当前激励视频广告给的金币 + {}", grant.rewardCoin);
    const std::optional<int> coins = Culture::Named("en").ParseInt(grant.rewardCoin);
    ThinkingAnalyticsManager& analytics = *ThinkingAnalyticsManager::I;
    if (coins && analytics.tACoinData) analytics.TrackGetCoinEvent(*analytics.tACoinData, *coins);

    // Coins fly for an unreadable grant too, since their arrival is what refreshes the balance.
    coinGain = coins.value_or(0);
    // `FlyGains` needs a gain above 0. A readable "0" becomes 1 here and also adds 1 to the sum,
    // while an unreadable text flies coins but leaves the sum alone.
    if (coinGain == 0) {
        coinGain = 1;
        Log::Info("{}", coinGain);
    }
    if (coins) udCoin = SumWithinRange(udCoin, coinGain);
}

void UIRBGainRedBag::RefreshFalseData() {
    RefreshSwitchNode();
    const DNGameManager& manager = *DNGameManager::I;
    if (!manager.earningSwitch) {
        if (coinFGain <= 0) trsFGain->SetActive(false);
        return;
    }
    // Judged before the addition below. Each call adds `curNumber` once more, with a negative one
    // counted as 0: 40 held and 25 offered make 65, while 40 and -5 stay 40.
    trsFGain->SetActive(manager.curNumber != 0 || coinFGain != 0);
    coinFGain = SumWithinRange(coinFGain, std::max(manager.curNumber, 0));
    RollOf(txtFGain).SetTargetValue(static_cast<float>(coinFGain));
}

void UIRBGainRedBag::WatchAd() {
    if (!isOpen()) return;
    // Set before the ad is asked for. A failed claim takes it back in `OnSecondClaim`; a granted
    // one leaves it set there.
    DNGameManager::I->isDoubleBtnAd = true;
    GameAd::ShowAd([window = self()](bool granted, const std::optional<RewardResponseData>& /*answer*/) {
        if (window) window->OnSecondClaim(granted);
    });
}

void UIRBGainRedBag::OnSecondClaim(bool granted) {
    // A grant is added by the claim, which also opens the window anew if the player has closed it meanwhile.
    if (granted) return;
    DNGameManager::I->isDoubleBtnAd = false;
    Log::Info("是否是double奖励  {}", ToText(false));
}

void UIRBGainRedBag::Close() {
    if (!isOpen()) return;
    // The object is hidden only when the exit has played, but `opened_` is cleared at once. A
    // second tap during the exit therefore flies no coins again, and a grant that arrives then
    // opens the window afresh.
    object().Get<UIPopAnimate>()->PopEnd([window = Ref(object())] { window->SetActive(false); });
    FlyGains();
    opened_ = false;
    // Comes last, so that whoever waits for it finds the window already marked as closed.
    closeSource.TrySetResult();
}

void UIRBGainRedBag::FlyGains() const {
    const auto fly = [](Vector3 from, const Ref<Object>& counter, const Sprite& coin, DNRpCtr::E_FlyItemTag tag) {
        DNRpCtr::I->FlyItem(from, counter->position(), DNRpCtr::I->trsEffectRoot, coin, UIRBFlyItem::SpawnType::Explode,
                            tag);
    };
    const Vector3 centre = object().position();
    if (coinGain > 0) fly(centre + kBurstOffset, DNRpCtr::I->trsRedBagRoot, spRB, DNRpCtr::E_FlyItemTag::RB);
    if (coinFGain > 0) {
        // Called before the coins set out, so that a counter refreshed on their arrival reads the
        // account as it is after this call.
        FRBAccountManager::I().AddCurrentValue();
        fly(centre - kBurstOffset, DNRpCtr::I->trsFRedBagRoot, spFRB, DNRpCtr::E_FlyItemTag::FRB);
    }
}

}  // namespace rewards
