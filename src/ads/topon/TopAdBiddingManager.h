#pragma once

#include "ads/drivers/AdLoaders.h"
#include "ads/facade/Callbacks.h"
#include "foundation/singletons/Singleton.h"
#include "platform/ads/TopOnNetwork.h"

namespace ads {

/// TopOn's loaders. They publish the best ads' placement ids in `TopAdManager`.
class TopAdBiddingManager : public Singleton<TopAdBiddingManager>, public AdLoaders<TopOnAdEvent> {
public:
    /// Hears that an ad which was to earn a reward could not be shown.
    static inline VoidCallback onNormalVideoCallback;

    TopAdBiddingManager() : AdLoaders("初始化Top激励视频") {}

    /// The full reloads of both formats.
    void InitAd();

    // The events that filled the best loaded ads.
    const std::optional<TopOnAdEvent>& inter_ATAdEventArgs() const { return inter.best; }
    const std::optional<TopOnAdEvent>& reward_ATAdEventArgs() const { return reward.best; }
    const std::optional<TopOnAdEvent>& getHighestRevenue_ATAdEventArgs() const { return inter.best; }
    const std::optional<TopOnAdEvent>& getHighestRewardRevenue_ATAdEventArgs() const { return reward.best; }

    void SetNetworkFirmID(const std::string& id, std::vector<std::string> networkFirmArr);
    /// Tells the network which sources the placement must not use, if any have been set.
    void setExcludeAdSourceIdArrayForPlacementID(const std::string& id);

    /// By placement id, the ad sources to exclude.
    std::map<std::string, std::vector<std::string>> dicNetworkFirmID;

private:
    const AdIds& ListedIds() const override;
    bool IsReady(AdFormat format, const std::string& id) const override;
    Task<std::optional<TopOnAdEvent>> Load(AdFormat format, const std::string& id) override;
    double PriceOf(const TopOnAdEvent& ad) const override { return ad.source.adsource_price; }
    void Publish(AdFormat format, const std::string& id) override;
};

}  // namespace ads
