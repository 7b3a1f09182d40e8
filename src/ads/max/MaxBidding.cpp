/*
 * Connects the shared loaders to MAX: it supplies the listed unit ids, passes loads to
 * `MaxADInitialize` and publishes the chosen ids in `ADConfigParam`. Banners take a path of their
 * own, in which `LoadBanners` starts a load through the driver and then waits on
 * `bannerAd_progressTag` until a banner event completes it.
 */
#include "ads/max/MaxBidding.h"

#include "ads/choice/DrennicADBiddingManager.h"
#include "ads/facade/DrennicRPManager.h"
#include "ads/max/ADConfigParam.h"
#include "ads/max/MaxADInitialize.h"
#include "server/account/DNDataManager.h"

namespace ads {

const AdIds& MaxBidding::ListedIds() const {
    return DNDataManager::Instance().adConf().MAX_ID;
}

bool MaxBidding::IsReady(AdFormat format, const std::string& id) const {
    return MaxNetwork::Current().IsReady(format, id);
}

// Only `Rewarded` is told apart. Whatever else is asked for loads as an interstitial, and
// `Publish` splits the formats the same way.
Task<std::optional<MaxAdInfo>> MaxBidding::Load(AdFormat format, const std::string& id) {
    MaxADInitialize& driver = MaxADInitialize::Instance();
    return format == AdFormat::Rewarded ? driver.LoadRewardedAd(id) : driver.LoadInterstitial(id);
}

void MaxBidding::Publish(AdFormat format, const std::string& id) {
    ADConfigParam& units = ADConfigParam::Instance();
    (format == AdFormat::Rewarded ? units.CurrentRewardedAdUnitId : units.CurrentInterstitialAdUnitId) = id;
}

void MaxBidding::InitializeAppOpenAds() {
    MaxADInitialize::Instance().InitializeAppOpenAds();
    MaxADInitialize::Instance().ShowAdIfReady();
}

// `isTrue` governs just the log line; whether banners load depends on the earning switch alone.
Task<> MaxBidding::InitializeBannerAds(bool isTrue) {
    if (DrennicRPManager::Instance().EarningSwitch()) co_await LoadBanners();
    if (isTrue) Log::Info("Banner placement {}", DrennicADBiddingManager::Instance().GetAdPlacement_idBannerAd());
}

Task<> MaxBidding::LoadBanners() {
    std::map<std::string, MaxAdInfo> loaded;
    // A copy, since a new strategy may arrive meanwhile.
    const std::vector<std::string> listed = ListedIds().BANNER;
    for (const std::string& id : listed) {
        // Renewed before the driver is called, so that the result of an earlier load cannot end
        // this wait.
        bannerAd_progressTag = {};
        if (id.empty()) continue;
        ADConfigParam::Instance().CurrentBannerAdUnitId = id;
        MaxADInitialize::Instance().InitializeBannerAds();
        if (const auto ad = co_await bannerAd_progressTag.task()) loaded[id] = *ad;
    }
    // With no banner loaded the old ad is forgotten, but the published unit id stays as it was
    // last set.
    if (loaded.empty()) co_return BannerAd_AdInfo.reset();
    std::tie(ADConfigParam::Instance().CurrentBannerAdUnitId, BannerAd_AdInfo) = Dearest(loaded);
}

}  // namespace ads
