// TopOn's events, from its own thread to the loaders, the analytics and the claim.
#include "ads/choice/DrennicADBiddingManager.h"
#include "ads/drivers/AdReport.h"
#include "ads/topon/TopAdBiddingManager.h"
#include "ads/topon/TopAdManager.h"
#include "ads/topon/TopNetworkName.h"
#include "engine/core/Log.h"
#include "engine/core/MainQueue.h"
#include "engine/json/Json.h"
#include "server/analytics/GameDotManager.h"
#include "server/analytics/ThinkingAnalyticsManager.h"
#include "server/device/DeviceInfo.h"
#include "server/manager/DNGameManager.h"

namespace ads {
namespace {

using Handler = void (TopAdManager::*)(const TopOnAdEvent&);

void LogEvent(const std::string& name, const TopOnAdEvent& event) {
    Log::Info("TopOn {}: {} {} {} {}", name, event.placementId, ToJson(event.source), event.errorCode,
              event.errorMessage);
}

// Runs on the thread that raises the event, before any hop, so it may do no more than log. Paired
// with `OnGameThread` on one signal, it shows in the log when the event came and when it was
// handled.
void LogOnArrival(TopOnAdEvents::AdSignal& signal, std::string name) {
    signal.Listen([name = std::move(name)](const TopOnAdEvent& event) { LogEvent(name, event); });
}

/// Logs and handles each event in the next frame. Not even a `Ref` may be touched before the hop.
void OnGameThread(TopOnAdEvents::AdSignal& signal, std::string name, Handler handler = nullptr) {
    // The listener holds just a name and a member pointer. The manager is looked up inside the
    // posted task, so it is first touched on the game's thread.
    signal.Listen([name = std::move(name), handler](const TopOnAdEvent& event) {
        // Everything is captured by value: the task runs after the signal has returned, when the
        // caller's event may be gone, and the same listener must serve later events with its name
        // intact.
        MainQueue::Post([name, handler, event] {
            LogEvent(name, event);
            if (handler) (TopAdManager::Instance().*handler)(event);
        });
    });
}

// Only a filled source gets a handler. The other steps of the auction are logged to show how a
// load went.
void ListenToSources(TopOnAdEvents& events, const std::string& format, Handler onFilled) {
    OnGameThread(events.sourceAttempt, format + " source attempt");
    OnGameThread(events.sourceFilled, format + " source filled", onFilled);
    OnGameThread(events.sourceFailed, format + " source failed");
    OnGameThread(events.biddingAttempt, format + " bidding attempt");
    OnGameThread(events.biddingFilled, format + " bidding filled");
    OnGameThread(events.biddingFailed, format + " bidding failed");
}

void LogRequestId(const std::string& id) {
    Log::Info("Topon--atid{}", id);
}

AdRevenue RevenueOf(const TopOnAdEvent& event, std::string reportedFormat) {
    return {.countryCode = DNGameManager::I->countrycode,
            .adFormat = std::move(reportedFormat),
            .adSource = AdSource::kTopOn,
            .revenue = event.source.adsource_price / kShowingsPerEcpm,
            .adUnitId = event.source.adunit_id,
            .networkName = TopNetworkName::GetNetworkName(event.source.network_firm_id)};
}

// Unlike `RevenueOf`, the claim carries the price undivided, as an eCPM, and names the placement
// instead of the source's ad unit. `start` and `end` bound the showing.
RewardRequestData ClaimFor(const TopOnAdEvent& event, std::string atid, std::int64_t start, std::int64_t end) {
    return {.ecpm = static_cast<float>(event.source.adsource_price),
            .atid = std::move(atid),
            .auid = event.placementId,
            .pbTs = start,
            .peTs = end,
            .adPlatform = AdSource::kTopOn,
            .adFormat = event.source.adunit_format,
            .adNetwork = TopNetworkName::GetNetworkName(event.source.network_firm_id)};
}

}  // namespace

void TopAdManager::ListenToRewardedAds() {
    TopOnAdEvents& events = TopOnNetwork::Current().events(AdFormat::Rewarded);
    OnGameThread(events.loaded, "rewarded loaded", &TopAdManager::OnRewardedLoaded);
    OnGameThread(events.loadFailed, "rewarded load failed", &TopAdManager::OnRewardedLoadFailed);
    OnGameThread(events.videoStarted, "rewarded video started", &TopAdManager::OnRewardedStarted);
    LogOnArrival(events.videoEnded, "rewarded video ending");
    OnGameThread(events.videoEnded, "rewarded video ended", &TopAdManager::OnRewardedEnded);
    OnGameThread(events.videoFailed, "rewarded video failed", &TopAdManager::OnRewardedPlayFailed);
    OnGameThread(events.reward, "reward", &TopAdManager::OnReward);
    OnGameThread(events.closed, "rewarded closed", &TopAdManager::OnRewardedClosed);
    // Here the load is completed: `OnRewardedFilled` ends the loader's wait, while the handler of
    // `loaded` only settles the request id.
    ListenToSources(events, "rewarded", &TopAdManager::OnRewardedFilled);
}

void TopAdManager::ListenToInterstitials() {
    TopOnAdEvents& events = TopOnNetwork::Current().events(AdFormat::Interstitial);
    OnGameThread(events.loaded, "interstitial loaded", &TopAdManager::OnInterstitialLoaded);
    OnGameThread(events.loadFailed, "interstitial load failed", &TopAdManager::OnLoadFailed);
    OnGameThread(events.shown, "interstitial shown", &TopAdManager::OnInterstitialShown);
    // No handler follows a click, so logging on arrival is enough. `closed` below is heard twice,
    // once for the log and once for the work.
    LogOnArrival(events.clicked, "interstitial clicked");
    LogOnArrival(events.closed, "interstitial closing");
    OnGameThread(events.closed, "interstitial closed", &TopAdManager::OnInterstitialClosed);
    OnGameThread(events.showFailed, "interstitial show failed", &TopAdManager::OnInterstitialShowFailed);
    LogOnArrival(events.videoStarted, "interstitial video started");
    OnGameThread(events.videoEnded, "interstitial video ended");
    OnGameThread(events.videoFailed, "interstitial video failed");
    ListenToSources(events, "interstitial", &TopAdManager::OnLoadFilled);
}

// Banner events only reach the log. They touch no game state and need no hop.
void TopAdManager::ListenToBanners() {
    TopOnAdEvents& events = TopOnNetwork::Current().events(AdFormat::Banner);
    LogOnArrival(events.loaded, "banner loaded");
    LogOnArrival(events.loadFailed, "banner load failed");
    LogOnArrival(events.refreshed, "banner refreshed");
    LogOnArrival(events.refreshFailed, "banner refresh failed");
}

// The placement id is the key of the waiting load, so it must be the id under which the load was
// registered.
void TopAdManager::OnLoadFilled(const TopOnAdEvent& event) {
    taskFlags_.Complete(event.placementId, event);
}

// An empty result ends the wait as well, so that a loader isn't left hanging by a failure.
void TopAdManager::OnLoadFailed(const TopOnAdEvent& event) {
    taskFlags_.Complete(event.placementId, std::nullopt);
}

// Rewarded ads.

void TopAdManager::OnRewardedLoaded(const TopOnAdEvent& /*event*/) {
    // Fixes the id of the latest request as that of the loaded ad. `OnReward` claims with this
    // copy, so a newer request that changes `topLastUuid` doesn't alter the claim before its own
    // ad has loaded.
    curTopUuid = topLastUuid;
    isLoadReward = false;
    LogRequestId(curTopUuid);
}

void TopAdManager::OnRewardedFilled(const TopOnAdEvent& event) {
    OnLoadFilled(event);
    // The flag is false while an ad is at hand, and turns true again when a load fails, a video
    // starts or a video fails to play.
    isLoadReward = false;
}

void TopAdManager::OnRewardedLoadFailed(const TopOnAdEvent& event) {
    OnLoadFailed(event);
    isLoadReward = true;
}

void TopAdManager::OnRewardedStarted(const TopOnAdEvent& event) {
    DrennicADBiddingManager::Instance().OnRewardedAdStarted();
    // Revenue is counted at the start of the video, so a player who leaves before the reward still
    // counts.
    ThinkingAnalyticsManager::I->TrackAd_RevenueEvent(RevenueOf(event, ReportedFormat::kRewarded));
    isLoadReward = true;
    // `OnReward` sends this stamp as the start of the showing, so it has to be set before the
    // reward event is handled.
    rewardLongNowStart = DeviceInfo::GetTS();
    GameDotManager::I().CustomerEvent(GameDot::AdBegin);
    ThinkingAnalyticsManager::I->TrackAd_ShowEvent();
    DNGameManager::I->isEffectiveClick = false;
    // The showing has used up the ad, so its placement is withdrawn from the loaded ones now
    // instead of at the close.
    TopAdBiddingManager::Instance().RemoveCurRewardId(event.placementId);
    DNGameManager::I->StartReported();
    DNGameManager::I->AdRewardTenjin();
}

void TopAdManager::OnRewardedEnded(const TopOnAdEvent& /*event*/) {
    LogRequestId(curTopUuid);
}

void TopAdManager::OnRewardedPlayFailed(const TopOnAdEvent& event) {
    isLoadReward = true;
    // The attempt has spent it.
    TopAdBiddingManager::Instance().RemoveCurRewardId(event.placementId);
    // The player was promised a reward, so the failure is passed on to the callback and not just
    // logged.
    ReportShowFailure(TopAdBiddingManager::onNormalVideoCallback);
}

// The claim is made when the reward is granted, not when the ad closes. A video closed early sends
// no claim from here. The stamp taken here is the end of the showing.
void TopAdManager::OnReward(const TopOnAdEvent& event) {
    LogRequestId(curTopUuid);
    DrennicADBiddingManager::Instance().OnRewardEarned();
    rewardLongNowClose = DeviceInfo::GetTS();
    ClaimReward(ClaimFor(event, curTopUuid, rewardLongNowStart, rewardLongNowClose), ReportedFormat::kRewarded,
                AdSource::kTopOn);
}

void TopAdManager::OnRewardedClosed(const TopOnAdEvent& /*event*/) {
    LogRequestId(curTopUuid);
    DrennicADBiddingManager::Instance().OnRewardedAdClosed();
    // The next load is tied to the close and waits for the delay that follows a success, whether
    // or not a reward was earned.
    TopAdBiddingManager::Instance().DelayInitializeRewardSubAds(TopAdBiddingManager::SUCCESS_DelayTiem);
}

// Interstitials.

void TopAdManager::OnInterstitialLoaded(const TopOnAdEvent& /*event*/) {
    // As for rewarded ads, the id is fixed at the load, here for the claim in
    // `OnInterstitialClosed`.
    curTopInterUuid = topLastInterUuid;
    LogRequestId(curTopInterUuid);
}

void TopAdManager::OnInterstitialShown(const TopOnAdEvent& event) {
    ThinkingAnalyticsManager& analytics = *ThinkingAnalyticsManager::I;
    // An interstitial that stands in for a rewarded ad is reported like one, with a start stamp
    // for its claim. A plain one only reports its revenue. The flag is read but not cleared, since
    // the close still needs it.
    if (isGetInterReward) {
        DrennicADBiddingManager::Instance().OnRewardedAdStarted();
        DNGameManager::I->isEffectiveClick = false;
        interLongNowStart = DeviceInfo::GetTS();
        analytics.TrackAd_ShowEvent();
        analytics.TrackAd_RevenueEvent(RevenueOf(event, ReportedFormat::kInterForReward));
    } else {
        analytics.TrackInterstitial_Ad_RevenueEvent(RevenueOf(event, ReportedFormat::kPlainInterstitial));
    }
    DNGameManager::I->StartReported();
    // Tested again so that `StartReported` runs first for both kinds, in the same order as for a
    // rewarded ad.
    if (isGetInterReward) DNGameManager::I->AdRewardTenjin();
}

void TopAdManager::OnInterstitialClosed(const TopOnAdEvent& event) {
    LogRequestId(curTopInterUuid);
    // An interstitial has no reward event, so its close stands for one and triggers the claim.
    // Clearing the flag in the same step keeps the next plain interstitial from being claimed.
    if (std::exchange(isGetInterReward, false)) {
        interLongNowClose = DeviceInfo::GetTS();
        ClaimReward(ClaimFor(event, curTopInterUuid, interLongNowStart, interLongNowClose),
                    ReportedFormat::kInterForReward, AdSource::kTopOn);
    }
    // Done for both kinds. The spent placement goes before the next load is scheduled, so that it
    // isn't taken for an ad still at hand.
    TopAdBiddingManager::Instance().RemoveCurInterId(event.placementId);
    TopAdBiddingManager::Instance().DelayInitializeInterstitialAds(TopAdBiddingManager::SUCCESS_DelayTiem);
}

void TopAdManager::OnInterstitialShowFailed(const TopOnAdEvent& event) {
    // The attempt has spent it.
    TopAdBiddingManager::Instance().RemoveCurInterId(event.placementId);
    if (std::exchange(isGetInterReward, false)) ReportShowFailure(TopAdBiddingManager::onNormalVideoCallback);
}

}  // namespace ads
