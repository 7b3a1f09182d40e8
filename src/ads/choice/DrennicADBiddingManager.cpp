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

void AnswerRequest(bool state, const std::optional<RewardResponseData>& answer) {
    InvokeIfSet(DrennicADBiddingManager::Instance().onCoinVideoCallback, state, answer);
}

void FailRequest() {
    AnswerRequest(false, std::nullopt);
}

/// `callBack` hears the first answer only. Without it the facade's game callback is the request's answer.
CoinsChangedCallback RequestClosure(CoinsChangedCallback callBack) {
    // A request with a callback of its own, such as the red bag's second grant, must not answer the screen that waits
    // for the first: that one's grant is still to be collected.
    const bool answersGame = !callBack;
    return [answersGame, held = std::make_shared<CoinsChangedCallback>(std::move(callBack))](
               bool state, const std::optional<RewardResponseData>& answer) {
        if (!state) {
            if (answersGame) InvokeIfSet(DrennicRPManager::Instance().gameCallback, false);
            const bool explained = answer && !answer->notice.msg.empty();
            Prompts::Toast(explained ? answer->notice.msg : I18N::GetValue("ad_load_failed"));
        }
        DNGameManager::I->isEffectiveClick = false;
        InvokeIfSet(std::exchange(*held, nullptr), state, answer);
    };
}

}  // namespace

void DrennicADBiddingManager::MaxInitOpenAd() {
    MaxNetwork& network = MaxNetwork::Current();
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
    MaxBidding::CoinsChanged = AnswerRequest;
    MaxBidding::onNormalVideoCallback = FailRequest;
    Log::Info("MAX SDK Initialized");
    MaxADInitialize::Instance().Init();
    MaxBidding::Instance().InitializeInterstitialAds();
    MaxBidding::Instance().InitializeRewardedAds();
}

void DrennicADBiddingManager::TopOnInit() {
    TopAdBiddingManager::onNormalVideoCallback = FailRequest;
    TopAdManager::Instance().Init();
}

void DrennicADBiddingManager::IronSourceSDKInit() {
    IronSourceADInitialize::CoinsChanged = AnswerRequest;
    IronSourceADInitialize::onNormalVideoCallback = FailRequest;
}

void DrennicADBiddingManager::ShowInterOrReward(bool isReward, CoinsChangedCallback callBack) {
    // The no for an earlier ad would reach this request.
    forfeit_.Stop();
    answersGame_ = !callBack;
    onCoinVideoCallback = RequestClosure(std::move(callBack));
    uuid = Random::Guid();
    GetRevenue_RewardAd();
    GetInterAdRevenue();
    interAd = BiddingInterRevenue();

    if (rewardAd > interAd) return ShowReward(isReward, nullptr);
    if (rewardAd < interAd) return ShowBiddingInterAd();
    Log::Info("激励和插屏价值相等");
    if (curRewardAdSource != AdSource::kNone) return ShowReward(isReward, nullptr);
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
        FailRequest();
    } else if (curRewardAdSource == AdSource::kTopOn) {
        TopAdManager::Instance().ShowRewardVideoAd();
        Log::Info("**DrennicADBiddingManager** TopOn ShowReward");
    } else {
        FailRequest();
        Log::Info("没有激励广告类型");
    }
}

void DrennicADBiddingManager::ShowBiddingInterAd() {
    Log::Info("当前与激励视频竞价的Inter广告源类型+ {}", curBiddingInterAdSource);
    if (curBiddingInterAdSource == AdSource::kMax) {
        MaxBidding::Instance().isGetInterReward = true;
        if (!ShowMaxInterstitial(MaxCustomData())) FailRequest();
    } else if (curBiddingInterAdSource == AdSource::kTopOn) {
        ShowTopOnInterstitial(true);
    } else {
        Log::Info("没有竞价插屏广告类型");
        FailRequest();
    }
}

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

void DrennicADBiddingManager::OnRewardEarned() {
    rewardEarned_ = true;
    forfeit_.Stop();
}

void DrennicADBiddingManager::OnRewardedAdClosed() {
    if (!rewardEarned_ && !forfeit_.running()) forfeit_ = AnswerNoUnlessRewardFollows();
}

Task<> DrennicADBiddingManager::AnswerNoUnlessRewardFollows() {
    co_await RealSeconds(kLateRewardSeconds);
    // Whoever hears the answer may ask again at once, which must not stop this task under it.
    forfeit_ = {};
    RewardResponseData reason;
    reason.notice.msg = I18N::GetValue("ad_closed_early");
    AnswerRequest(false, reason);
}

std::function<void(bool)> DrennicADBiddingManager::GameCallbackOfLatestRequest() const {
    if (!answersGame_) return {};
    return [](bool success) { InvokeIfSet(DrennicRPManager::Instance().gameCallback, success); };
}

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
