#pragma once

#include <cstdint>

#include "ads/drivers/PendingLoads.h"
#include "foundation/singletons/SingletonComponent.h"
#include "platform/ads/TopOnNetwork.h"

namespace ads {

/// Shows the ad if TopOn has it ready, and logs either way.
bool ShowTopOnAdIfReady(AdFormat format, const std::string& placementId);

/// Drives TopOn: it starts it, loads and shows its ads, reports what is shown, and claims what is completed. Its events
/// are brought to the game's thread, and all state here belongs to that thread.
class TopAdManager : public SingletonComponent<TopAdManager> {
public:
    /// Asks for consent where the user is in the EU and has not answered yet. It runs on the network's thread.
    struct GetLocationListener {
        static void didGetUserLocation(int location);
    };

    // The placements that the next shows use.
    static inline std::string mPlacementId_rewardvideo_all;
    static inline std::string mPlacementId_interstitial_all;
    static inline std::string mPlacementId_native_all;

    /// Starts the network, if the saved strategy has its app id and key.
    void Init();
    /// Adds the handlers, once however often it is called, and has both formats loaded.
    void SetupAds();
    void LoadAd();

    // The event of the first source that fills; nothing if the load fails.
    Task<std::optional<TopOnAdEvent>> LoadRewardedAd(const std::string& rewardId);
    Task<std::optional<TopOnAdEvent>> LoadInterstitial(const std::string& interId);
    // One load under a new request id, which nobody waits for.
    void LoadRewardVideoAd(const std::string& rewardId);
    void LoadInterstitialAd(const std::string& interId);
    /// Loads an interstitial after `delayTime` seconds.
    Task<> DelayShow(float delayTime, std::string interAd);

    void ShowRewardVideoAd();
    void ShowInterstitialAd();
    /// Despite its name, true when a rewarded ad needs loading.
    bool IsHasAd();

    void LoadBannerAd() {}
    void ShowBannerAd();
    void HideBannerAd();
    void LoadHalfScreenAd();
    void ShowHalfScreenAd();

    /// The interstitial on show stands in for a rewarded ad.
    bool isGetInterReward = false;
    /// No rewarded ad is loaded.
    bool isLoadReward = true;

    // When the last ad that could earn a reward began and ended, in UTC milliseconds.
    std::int64_t rewardLongNowStart = 0;
    std::int64_t rewardLongNowClose = 0;
    std::int64_t interLongNowStart = 0;
    std::int64_t interLongNowClose = 0;

    // For each format, the id of the latest load, and the one that the next claim carries: the former as of the last
    // load that succeeded, whichever placement that was for.
    std::string topLastUuid;
    std::string curTopUuid;
    std::string topLastInterUuid;
    std::string curTopInterUuid;

private:
    // Events.cpp
    void ListenToRewardedAds();
    void ListenToInterstitials();
    void ListenToBanners();

    void OnLoadFilled(const TopOnAdEvent& event);
    void OnLoadFailed(const TopOnAdEvent& event);

    void OnRewardedLoaded(const TopOnAdEvent& event);
    void OnRewardedFilled(const TopOnAdEvent& event);
    void OnRewardedLoadFailed(const TopOnAdEvent& event);
    void OnRewardedStarted(const TopOnAdEvent& event);
    void OnRewardedEnded(const TopOnAdEvent& event);
    void OnRewardedPlayFailed(const TopOnAdEvent& event);
    void OnReward(const TopOnAdEvent& event);
    void OnRewardedClosed(const TopOnAdEvent& event);

    void OnInterstitialLoaded(const TopOnAdEvent& event);
    void OnInterstitialShown(const TopOnAdEvent& event);
    void OnInterstitialClosed(const TopOnAdEvent& event);
    void OnInterstitialShowFailed(const TopOnAdEvent& event);

    PendingLoads<TopOnAdEvent> taskFlags_;
    bool listening_ = false;
};

}  // namespace ads
