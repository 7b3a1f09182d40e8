#pragma once

#include "ads/drivers/AdLoaders.h"
#include "ads/facade/Callbacks.h"
#include "foundation/singletons/Singleton.h"
#include "platform/ads/MaxNetwork.h"

namespace ads {

/// MAX's loaders. They publish the best ads' unit ids in `ADConfigParam`.
class MaxBidding : public Singleton<MaxBidding>, public AdLoaders<MaxAdInfo> {
public:
    /// Hears that an ad which was to earn a reward could not be displayed.
    static inline VoidCallback onNormalVideoCallback;
    static inline CoinsChangedCallback CoinsChanged;

    MaxBidding() : AdLoaders("初始化max激励视频") {}

    // The best loaded ads.
    const std::optional<MaxAdInfo>& InterstitialAd_AdInfo() const { return inter.best; }
    const std::optional<MaxAdInfo>& RewardedAd_AdInfo() const { return reward.best; }
    const std::optional<MaxAdInfo>& getHighestRevenue_MaxAdInfo() const { return inter.best; }
    const std::optional<MaxAdInfo>& getHighestRewardRevenue_MaxAdInfo() const { return reward.best; }

    /// Picks the app-open unit, and shows or loads its ad.
    void InitializeAppOpenAds();
    /// While earning is on, loads the listed banners one after the other and keeps the best.
    Task<> InitializeBannerAds(bool isTrue);

    /// The interstitial on show stands in for a rewarded ad.
    bool isGetInterReward = false;
    std::optional<MaxAdInfo> BannerAd_AdInfo;
    /// The banner loader's wait, which the banner's next load event ends.
    CompletionSource<std::optional<MaxAdInfo>> bannerAd_progressTag;

private:
    const AdIds& ListedIds() const override;
    bool IsReady(AdFormat format, const std::string& id) const override;
    Task<std::optional<MaxAdInfo>> Load(AdFormat format, const std::string& id) override;
    double PriceOf(const MaxAdInfo& ad) const override { return ad.revenue; }
    void Publish(AdFormat format, const std::string& id) override;

    Task<> LoadBanners();
};

}  // namespace ads
