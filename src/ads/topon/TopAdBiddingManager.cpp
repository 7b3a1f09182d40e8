/*
 * Connects the shared two-format loading of AdLoaders to TopOn. Placement ids come from the saved
 * strategy, loads go through TopAdManager, and readiness is asked of the network directly. A
 * published id lands in TopAdManager's static fields, which its show methods read. Exclusions are
 * kept apart in a map by placement id, and they reach the network only when the exclusion method
 * is called for that placement.
 */
#include "ads/topon/TopAdBiddingManager.h"

#include <fmt/ranges.h>

#include "ads/topon/TopAdManager.h"
#include "server/account/DNDataManager.h"

namespace ads {

void TopAdBiddingManager::InitAd() {
    InitializeInterstitialAds();
    InitializeRewardedAds();
}

const AdIds& TopAdBiddingManager::ListedIds() const {
    return DNDataManager::Instance().adConf().TOPON_ID;
}

bool TopAdBiddingManager::IsReady(AdFormat format, const std::string& id) const {
    return TopOnNetwork::Current().IsReady(format, id);
}

Task<std::optional<TopOnAdEvent>> TopAdBiddingManager::Load(AdFormat format, const std::string& id) {
    TopAdManager& driver = TopAdManager::Instance();
    return format == AdFormat::Rewarded ? driver.LoadRewardedAd(id) : driver.LoadInterstitial(id);
}

void TopAdBiddingManager::Publish(AdFormat format, const std::string& id) {
    if (format == AdFormat::Rewarded) {
        TopAdManager::mPlacementId_rewardvideo_all = id;
    } else {
        TopAdManager::mPlacementId_interstitial_all = id;
    }
}

void TopAdBiddingManager::SetNetworkFirmID(const std::string& id, std::vector<std::string> networkFirmArr) {
    dicNetworkFirmID[id] = std::move(networkFirmArr);
}

void TopAdBiddingManager::setExcludeAdSourceIdArrayForPlacementID(const std::string& id) {
    // Leaving here for an unknown id also keeps the operator[] below from inserting an empty list
    // for it.
    if (!dicNetworkFirmID.contains(id)) return;
    TopOnNetwork::Current().ExcludeSources(id, dicNetworkFirmID[id]);
    Log::Info(" SetNetworkFirmID  dicNetworkFirmID Count {}", dicNetworkFirmID.size());
    for (const auto& [placementId, sources] : dicNetworkFirmID) {
        Log::Info(" setExcludeAdSourceIdArrayForPlacementID {}  {}", placementId, sources);
    }
}

}  // namespace ads
