// What the game asks of TopOn. What it answers is handled in Events.cpp.
#include "ads/topon/TopAdManager.h"

#include "ads/choice/CustomData.h"
#include "ads/topon/TopAdBiddingManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/culture/FormatText.h"
#include "server/account/DNDataManager.h"

namespace ads {
namespace {

TopOnNetwork& network() {
    return TopOnNetwork::Current();
}

}  // namespace

bool ShowTopOnAdIfReady(AdFormat format, const std::string& placementId) {
    if (!network().IsReady(format, placementId)) {
        Log::Info("{} 广告没准备好", format == AdFormat::Rewarded ? "TopOnRewardVideoAd" : "TopOnInterstitialAd");
        return false;
    }
    Log::Info("Developer show video....");
    network().Show(format, placementId);
    return true;
}

void TopAdManager::GetLocationListener::didGetUserLocation(int location) {
    Log::Info("Developer callback didGetUserLocation(): {}", location);
    if (location == TopOnNetwork::kLocationInEu && network().ConsentLevel() == TopOnNetwork::kConsentNotGiven) {
        network().ShowConsentDialog();
    }
}

void TopAdManager::Init() {
    Log::Info("初始化TopOn");
    Log::Info("Developer DataConsent: {}", network().ConsentLevel());
    Log::Info("Developer isEUTrafic: {}", ToText(network().IsEuTraffic()));
    // The answer comes to the callback on the network's thread and nothing here waits for it, so
    // the start below may run before the consent dialog is asked for.
    network().RequestUserLocation(GetLocationListener::didGetUserLocation);

    const AdConf& networks = DNDataManager::Instance().adConf();
    // Leaving here skips SetupAds as well, so this call adds no handlers and loads nothing.
    if (networks.topOnAppKey.empty() || networks.topOnAppId.empty()) return;
    Log::Info("top id {}", networks.topOnAppId);
    network().Start(networks.topOnAppId, networks.topOnAppKey);
    SetupAds();
}

void TopAdManager::SetupAds() {
    // The exchange reads the old flag and sets it in one step. The first call sees false and adds
    // the handlers; a later one sees true and goes straight to the reload. Added twice, the
    // handlers would answer each event twice.
    if (!std::exchange(listening_, true)) {
        ListenToRewardedAds();
        ListenToInterstitials();
        ListenToBanners();
    }
    LoadAd();
}

void TopAdManager::LoadAd() {
    TopAdBiddingManager::Instance().InitAd();
}

Task<std::optional<TopOnAdEvent>> TopAdManager::LoadRewardedAd(const std::string& rewardId) {
    // The wait is entered under the placement id before the load is asked for, so that a result
    // which comes at once still finds its waiter.
    auto result = taskFlags_.Expect(rewardId);
    LoadRewardVideoAd(rewardId);
    return result;
}

Task<std::optional<TopOnAdEvent>> TopAdManager::LoadInterstitial(const std::string& interId) {
    auto result = taskFlags_.Expect(interId);
    LoadInterstitialAd(interId);
    return result;
}

void TopAdManager::LoadRewardVideoAd(const std::string& rewardId) {
    // Each load overwrites this id. If two placements are loaded one after the other, only the
    // second load's id is left here, even while the first is still pending.
    topLastUuid = Random::Guid();
    const TopOnCustomData data = MakeTopOnCustomData(topLastUuid);
    Log::Info("TopOn loads the rewarded placement {}", rewardId);
    network().Load(AdFormat::Rewarded, rewardId, {{"UserId", data.androidid}, {"UserExtraData", Encrypted(data)}});
    Log::Info("Topon--atid{}", topLastUuid);
}

void TopAdManager::LoadInterstitialAd(const std::string& interId) {
    topLastInterUuid = Random::Guid();
    // An interstitial's load takes no extras of its own.
    network().SetCustomMap({{"user_id", Encrypted(MakeTopOnCustomData(topLastInterUuid))}});
    // The custom map names no placement, so it has to be set before this call for the load to go
    // out with the new request id.
    network().Load(AdFormat::Interstitial, interId, {});
    Log::Info("Topon--atid{}", topLastInterUuid);
}

// The id is taken by value because the coroutine still needs it after the wait, when a caller's
// string may be gone.
Task<> TopAdManager::DelayShow(float delayTime, std::string interAd) {
    co_await Seconds(delayTime);
    LoadInterstitialAd(interAd);
}

void TopAdManager::ShowRewardVideoAd() {
    if (ShowTopOnAdIfReady(AdFormat::Rewarded, mPlacementId_rewardvideo_all)) return;
    // Left on top, an ad that the network no longer holds would be chosen for every request.
    TopAdBiddingManager::Instance().RemoveCurRewardId(mPlacementId_rewardvideo_all);
    // Reached only when nothing was shown, so whoever waits for the reward hears of the failure
    // here. The failed placement has already been taken out by then.
    InvokeIfSet(TopAdBiddingManager::onNormalVideoCallback);
    isLoadReward = true;
}

void TopAdManager::ShowInterstitialAd() {
    if (ShowTopOnAdIfReady(AdFormat::Interstitial, mPlacementId_interstitial_all)) return;
    TopAdBiddingManager::Instance().RemoveCurInterId(mPlacementId_interstitial_all);
    // Only an interstitial that stands in for a rewarded ad has somebody waiting for a reward. A
    // plain one that is not ready is dropped with no callback.
    if (isGetInterReward) InvokeIfSet(TopAdBiddingManager::onNormalVideoCallback);
}

bool TopAdManager::IsHasAd() {
    const bool ready = network().IsReady(AdFormat::Rewarded, mPlacementId_rewardvideo_all);
    Log::Info("{}  {}", ToText(ready), ToText(isLoadReward));
    // Both parts count: a ready ad gives false whatever the flag says, and an ad that is not ready
    // gives true only while the flag is set.
    return !ready && isLoadReward;
}

void TopAdManager::ShowBannerAd() {
    // Unlike the full-screen formats, the banner is shown without asking IsReady first.
    // HideBannerAd reads the same field, so the id must not change while a banner is up.
    network().Show(AdFormat::Banner, mPlacementId_native_all);
}

void TopAdManager::HideBannerAd() {
    network().HideBanner(mPlacementId_native_all);
}

void TopAdManager::LoadHalfScreenAd() {
    Log::Info("未实现半屏广告");
}

void TopAdManager::ShowHalfScreenAd() {
    Log::Info("未实现半屏广告");
}

}  // namespace ads
