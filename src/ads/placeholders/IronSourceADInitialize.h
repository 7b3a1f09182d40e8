#pragma once

#include <cstdint>
#include <string_view>

#include "ads/facade/Callbacks.h"
#include "foundation/singletons/SingletonComponent.h"

namespace ads {

/// Keeps the place of the ironSource network, which this build does not carry. The price choice reads its revenues,
/// which stay 0; its operations only log.
class IronSourceADInitialize : public SingletonComponent<IronSourceADInitialize> {
public:
    // The strategy's words for the formats.
    static constexpr std::string_view kRewarded = "REWARDED_VIDEO";
    static constexpr std::string_view kInterstitial = "INTERSTITIAL";
    static constexpr std::string_view kBanner = "BANNER";

    static inline CoinsChangedCallback CoinsChanged;
    static inline VoidCallback onNormalVideoCallback;

    /// The saved strategy lets this network bid for `format`.
    static bool BidsFor(std::string_view format);

    void InitEvent() {}
    void SdkInitializationCompletedEvent();
    void LoadManualRewardedVideo() {}
    void ShowRewardedVideo();
    void LoadInterstitial();
    void ShowInterstitial();
    void LoadBanner();
    void HideBanner();
    void DestroyBanner();

    // Of one showing.
    double RewardedAdRevenue = 0;
    double InterstitialAdRevenue = 0;
    double BannerAdRevenue = 0;

    std::string adNetwork;
    std::string adInterNetwork;
    std::string rewardPlacement;
    std::int64_t rewardLongNowStart = 0;
    std::int64_t rewardLongNowClose = 0;
    bool isGetInterReward = false;
    bool isLoadReward = true;

private:
    void OnPause(bool paused) override;
};

}  // namespace ads
