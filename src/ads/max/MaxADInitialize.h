#pragma once

#include <cstdint>

#include "ads/drivers/PendingLoads.h"
#include "foundation/singletons/SingletonComponent.h"
#include "platform/ads/MaxNetwork.h"
#include "server/analytics/ThinkingAnalyticsManager.h"

namespace ads {

/// False, and nothing happens, if MAX has no such ad ready.
bool ShowMaxAdIfReady(AdFormat format, const std::string& unitId, const std::string& customData = {});

/// Hears MAX's events: it completes the loaders' loads, reports what is shown, and claims what is completed. It also
/// shows the app-open ad on each return to the game. Each group below is defined in the file that it names.
class MaxADInitialize : public SingletonComponent<MaxADInitialize> {
public:
    // MaxADInitialize.cpp

    // Each adds its format's handlers, once however often it is called.
    void InitializeInterstitialAds();
    void InitializeRewardedAds();
    /// Both of them.
    void Init();

    // Nothing if the load fails.
    Task<std::optional<MaxAdInfo>> LoadInterstitial(const std::string& interId);
    Task<std::optional<MaxAdInfo>> LoadRewardedAd(const std::string& interId);

    /// Adds the app-open handler, and takes the strategy's first app-open unit if it lists any.
    void InitializeAppOpenAds();
    /// Shows the app-open ad, or else loads one for the next time.
    void ShowAdIfReady();

    // When the last ad of each format began and ended, in UTC milliseconds. A rewarded ad ends with its reward.
    std::int64_t interLongNowStart = 0;
    std::int64_t interLongNowClose = 0;
    std::int64_t rewardLongNowStart = 0;
    std::int64_t rewardLongNowClose = 0;

    // SmallFormats.cpp

    /// Makes the banner of the strategy's first banner unit.
    void InitializeBannerAds();
    void InitializeMRecAds();
    void InitializeRewardedInterstitialAds();
    void LoadRewardedInterstitialAd();

private:
    static AdRevenue RevenueOf(const MaxAdInfo& adInfo, std::string reportedFormat);

    void OnPause(bool paused) override;
    Task<std::optional<MaxAdInfo>> Load(AdFormat format, const std::string& unitId);

    void OnInterstitialLoadedEvent(const std::string& adUnitId, const MaxAdInfo& adInfo);
    void OnInterstitialFailedEvent(const std::string& adUnitId, const std::string& errorInfo);
    void OnInterstitialDisplayedEvent(const std::string& adUnitId, const MaxAdInfo& adInfo);
    void InterstitialFailedToDisplayEvent(const std::string& adUnitId, const std::string& errorInfo);
    void OnInterstitialDismissedEvent(const std::string& adUnitId, const MaxAdInfo& adInfo);
    void OnInterstitialRevenuePaidEvent(const std::string& adUnitId, const MaxAdInfo& adInfo);

    void OnRewardedAdLoadedEvent(const std::string& adUnitId, const MaxAdInfo& adInfo);
    void OnRewardedAdFailedEvent(const std::string& adUnitId, const std::string& errorInfo);
    void OnRewardedAdFailedToDisplayEvent(const std::string& adUnitId, const std::string& errorInfo);
    void OnRewardedAdDisplayedEvent(const std::string& adUnitId, const MaxAdInfo& adInfo);
    void OnRewardedAdClickedEvent();
    void OnRewardedAdDismissedEvent();
    void OnRewardedAdReceivedRewardEvent(const std::string& adUnitId, const MaxAdInfo& adInfo);
    void OnRewardedAdRevenuePaidEvent(const std::string& adUnitId, const MaxAdInfo& adInfo);

    void OnAppOpenDismissedEvent(const std::string& adUnitId, const MaxAdInfo& adInfo);
    void ListenToBanners();

    PendingLoads<MaxAdInfo> taskFlags_;
    bool hasInitInitializeInterstitialAds_ = false;
    bool hasInit_ = false;
    bool hasInitializeBannerAds_ = false;
};

/// Keeps the place for MAX's revenue figures, of which the game stores none.
class MaxADRevenueData : public SingletonComponent<MaxADRevenueData> {};

}  // namespace ads
