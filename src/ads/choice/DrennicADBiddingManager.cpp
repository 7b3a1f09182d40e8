// Starting the networks, and the road of a request from the choice to its answer.
#include "ads/choice/DrennicADBiddingManager.h"

#include <memory>

#include "ads/choice/CustomData.h"
#include "ads/facade/DrennicRPManager.h"
#include "ads/max/ADConfigParam.h"
#include "ads/max/MaxADInitialize.h"
#include "ads/max/MaxBidding.h"
#include "ads/placeholders/IronSourceADInitialize.h"
#include "ads/topon/TopAdBiddingManager.h"
#include "ads/topon/TopAdManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "foundation/i18n/I18N.h"
#include "server/account/DNDataManager.h"
#include "server/manager/DNGameManager.h"
#include "server/manager/Prompts.h"

namespace ads {
namespace {

/// A network may report the close of an ad before its reward.
constexpr float kLateRewardSeconds = 0.5f;

// The request leaves the manager before it is answered, so a callback that asks for another ad at
// once cannot have its new request taken for this one. If no request is held, the answer is
// dropped.
void AnswerShownRequest(bool state, const std::optional<RewardResponseData>& answer) {
    if (const auto request = DrennicADBiddingManager::Instance().TakeShownRequest()) request->End(state, answer);
}

void FailAskingRequest() {
    DrennicADBiddingManager::Instance().FailRequest();
}

}  // namespace

void DrennicADBiddingManager::MaxInitOpenAd() {
    MaxNetwork& network = MaxNetwork::Current();
    // The flag guards only the listener, since a second one would initialise every format twice.
    // The key is read on each call, so a call that found it empty can be repeated once the
    // strategy has one.
    if (!std::exchange(isHasMaxInit_, true)) {
        network.started.Listen([] {
            Log::Info("MAX SDK InitializeAppOpenAds");
            MaxBidding::Instance().InitializeAppOpenAds();
            Instance().OnMaxInitialized();
            MaxNetwork::Current().SetUserConsent(true);
            MaxNetwork::Current().SetDoNotSell(false);
        });
    }
    const std::string& key = DNDataManager::Instance().adConf().maxAppKey;
    if (key.empty()) return;
    network.SetKey(key);
    network.Start();
}

void DrennicADBiddingManager::OnMaxInitialized() {
    // Both callbacks are in place before the interstitial and rewarded loads begin.
    MaxBidding::CoinsChanged = AnswerShownRequest;
    MaxBidding::onNormalVideoCallback = FailAskingRequest;
    Log::Info("MAX SDK Initialized");
    MaxADInitialize::Instance().Init();
    MaxBidding::Instance().InitializeInterstitialAds();
    MaxBidding::Instance().InitializeRewardedAds();
}

void DrennicADBiddingManager::TopOnInit() {
    TopAdBiddingManager::onNormalVideoCallback = FailAskingRequest;
    TopAdManager::Instance().Init();
}

void DrennicADBiddingManager::IronSourceSDKInit() {
    IronSourceADInitialize::CoinsChanged = AnswerShownRequest;
    IronSourceADInitialize::onNormalVideoCallback = FailAskingRequest;
}

void DrennicADBiddingManager::ShowInterOrReward(bool /*isReward*/, CoinsChangedCallback callBack) {
    Ask(std::make_shared<RewardedRequest>("", std::move(callBack), nullptr));
}

void DrennicADBiddingManager::AskForNobody() {
    asking_ = std::make_shared<RewardedRequest>("", nullptr, nullptr);
    uuid = asking_->id;
}

// Compares the best rewarded price with the best interstitial that may stand in. At 5 against 3
// the rewarded ad shows, at 3 against 5 the interstitial. Equal prices favour the rewarded ad
// unless its source is `kNone`; if both sources are, the request fails.
void DrennicADBiddingManager::Ask(std::shared_ptr<RewardedRequest> request) {
    // The id is read before the pointer is moved from. It must be set before a show, because
    // `MaxCustomData` builds its record from it.
    uuid = request->id;
    asking_ = std::move(request);
    GetRevenue_RewardAd();
    GetInterAdRevenue();
    // Filters the book that the call above has just filled, so it has to come after it.
    interAd = BiddingInterRevenue();

    if (rewardAd > interAd) return ShowReward(true, nullptr);
    if (rewardAd < interAd) return ShowBiddingInterAd();
    Log::Info("激励和插屏价值相等");
    if (curRewardAdSource != AdSource::kNone) return ShowReward(true, nullptr);
    if (curBiddingInterAdSource != AdSource::kNone) return ShowBiddingInterAd();
    Log::Info("激励和插屏价值都是0");
    FailRequest();
}

void DrennicADBiddingManager::ShowReward(bool /*isReward*/, CoinsChangedCallback /*callBack*/) {
    Log::Info("当前Reward广告源类型+ {}", curRewardAdSource);
    if (curRewardAdSource == AdSource::kMax) {
        const std::string unitId = ADConfigParam::Instance().CurrentRewardedAdUnitId;
        if (ShowMaxAdIfReady(AdFormat::Rewarded, unitId, MaxCustomData())) return;
        Log::Info("**DrennicADBiddingManager** Max ShowReward 没准备好");
        // Left on top, an ad that the network no longer holds would be chosen for every request.
        MaxBidding::Instance().RemoveCurRewardId(unitId);
        // The ad is removed before the request fails, because the answered caller may ask again at
        // once and would otherwise be offered the same ad.
        FailRequest();
    } else if (curRewardAdSource == AdSource::kTopOn) {
        TopAdManager::Instance().ShowRewardVideoAd();
        Log::Info("**DrennicADBiddingManager** TopOn ShowReward");
    } else {
        // A book won by IronSource ends here as well as one without offers: nothing is shown and
        // the request fails.
        FailRequest();
        Log::Info("没有激励广告类型");
    }
}

void DrennicADBiddingManager::ShowBiddingInterAd() {
    Log::Info("当前与激励视频竞价的Inter广告源类型+ {}", curBiddingInterAdSource);
    if (curBiddingInterAdSource == AdSource::kMax) {
        // Set before the show is asked for. `ShowInterAd` clears the same flag, so neither path
        // inherits the setting of an earlier interstitial.
        MaxBidding::Instance().isGetInterReward = true;
        if (!ShowMaxInterstitial(MaxCustomData())) FailRequest();
    } else if (curBiddingInterAdSource == AdSource::kTopOn) {
        ShowTopOnInterstitial(true);
    } else {
        Log::Info("没有竞价插屏广告类型");
        FailRequest();
    }
}

// Goes by the winner of the whole interstitial book, not by the filtered one that `Ask` compares.
// No request waits for a plain interstitial, so a show that fails is only logged.
void DrennicADBiddingManager::ShowInterAd() {
    Log::Info("当前Inter广告源类型+ {}", curInterAdSource);
    if (curInterAdSource == AdSource::kMax) {
        MaxBidding::Instance().isGetInterReward = false;
        ShowMaxInterstitial({});
    } else if (curInterAdSource == AdSource::kTopOn) {
        ShowTopOnInterstitial(false);
    } else {
        Log::Info("没有插屏广告类型");
    }
}

// On failure the ad is dropped from the loader, and the caller decides what follows:
// `ShowBiddingInterAd` has a request to fail, `ShowInterAd` has none.
bool DrennicADBiddingManager::ShowMaxInterstitial(const std::string& customData) {
    const std::string unitId = ADConfigParam::Instance().CurrentInterstitialAdUnitId;
    if (ShowMaxAdIfReady(AdFormat::Interstitial, unitId, customData)) return true;
    Log::Info("**DrennicADBiddingManager** Max ShowInsert 没准备好");
    MaxBidding::Instance().RemoveCurInterId(unitId);
    return false;
}

void DrennicADBiddingManager::ShowTopOnInterstitial(bool forReward) {
    TopAdManager::Instance().isGetInterReward = forReward;
    TopAdManager::Instance().ShowInterstitialAd();
    Log::Info("**DrennicADBiddingManager** TopOn InterstitialAd");
}

// Moving the request to `shown_` frees `asking_` for the next one while this ad plays. The earned
// flag is reset so that the previous ad's reward does not count for this ad.
void DrennicADBiddingManager::OnRewardedAdStarted() {
    rewardEarned_ = false;
    shown_ = std::exchange(asking_, nullptr);
}

void DrennicADBiddingManager::OnRewardEarned() {
    rewardEarned_ = true;
    // Only a pending refusal of the request now on show is called off; one that belongs to an
    // earlier request must still be answered.
    if (forfeited_ == shown_) forfeit_.Stop();
}

// A close without a reward starts a delayed refusal. A reward 0.3 seconds later stops it; with
// none, the request is told no after 0.5 seconds. A repeated close does not start the wait again.
void DrennicADBiddingManager::OnRewardedAdClosed() {
    if (rewardEarned_ || !shown_ || (forfeit_.running() && forfeited_ == shown_)) return;
    forfeited_ = shown_;
    forfeit_ = AnswerNoUnlessRewardFollows(shown_);
}

// The asking request goes first, since a failed show concerns the ad that is not up yet. `shown_`
// is failed only when nothing is asking, as when an ad breaks off while playing.
void DrennicADBiddingManager::FailRequest() {
    const auto request = asking_ ? std::exchange(asking_, nullptr) : std::exchange(shown_, nullptr);
    if (request) request->End(false, std::nullopt);
}

// Looks in the opposite order to `FailRequest`, because a reward belongs first to the ad on show.
// The slot is emptied, so a second claim cannot take the same request.
std::shared_ptr<RewardedRequest> DrennicADBiddingManager::TakeShownRequest() {
    // A network may grant a reward without having said that the ad is on show.
    return shown_ ? std::exchange(shown_, nullptr) : std::exchange(asking_, nullptr);
}

// Holds the request by value, so it stays alive and gets its answer even if both slots have moved
// on during the wait.
Task<> DrennicADBiddingManager::AnswerNoUnlessRewardFollows(std::shared_ptr<RewardedRequest> request) {
    co_await RealSeconds(kLateRewardSeconds);
    // Whoever hears the answer may ask again at once, which must not stop this task under it.
    if (forfeited_ == request) {
        forfeit_ = {};
        forfeited_ = nullptr;
    }
    // Another ad may have started during the wait, and its request must stay in place.
    if (shown_ == request) shown_ = nullptr;
    RewardResponseData reason;
    // A notice with text makes `End` toast this reason in place of the general load failure.
    reason.notice.msg = I18N::GetValue("ad_closed_early");
    request->End(false, reason);
}

// Stores the plain record in the game manager, replacing the last one, and encrypts that same
// record, so the kept `atid` and time match what the network is given.
std::string DrennicADBiddingManager::MaxCustomData() {
    return Encrypted(DNGameManager::I->maxCustomData.emplace(MakeMaxCustomData(uuid)));
}

std::map<std::string, std::string> DrennicADBiddingManager::TopOnCustomData() {
    return {{"data", Encrypted(MakeTopOnCustomData(topUuid))}};
}

bool DrennicADBiddingManager::EarningSwitch() {
    return DNDataManager::Instance().IsEarningOn();
}

void DrennicADBiddingManager::DebugInfo(std::string_view msg) {
    Log::Info("{}", msg);
}

}  // namespace ads
