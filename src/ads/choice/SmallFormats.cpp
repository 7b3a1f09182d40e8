// Banners, MRECs and rewarded interstitials, which only MAX can supply.
#include "ads/choice/DrennicADBiddingManager.h"
#include "ads/max/ADConfigParam.h"
#include "ads/max/MaxADInitialize.h"
#include "ads/max/MaxBidding.h"
#include "ads/placeholders/IronSourceADInitialize.h"
#include "engine/core/Log.h"

namespace ads {
namespace {

using IronSource = IronSourceADInitialize;

const std::optional<MaxAdInfo>& maxBanner() {
    return MaxBidding::Instance().BannerAd_AdInfo;
}

const std::string& bannerUnitId() {
    return ADConfigParam::Instance().CurrentBannerAdUnitId;
}

// IronSource wins if it bids and MAX has no banner or one that earns no more, so equal revenues go
// to IronSource. Both amounts are for one showing and are compared unscaled.
bool IronSourceWinsBanner() {
    if (!IronSource::BidsFor(IronSource::kBanner)) return false;
    return !maxBanner() || maxBanner()->revenue <= IronSource::Instance().BannerAdRevenue;
}

}  // namespace

void DrennicADBiddingManager::ShowBanner() {
    // `CloseBanner` has no such check, so a banner that is already up can still be hidden after
    // earning is switched off.
    if (!EarningSwitch()) return;
    // The old banner is closed while `noBanner` and `isMaxBanner` still describe it. Were they
    // changed first, the close could act on the wrong network or skip a banner that is up.
    CloseBanner();
    noBanner = false;
    if (IronSourceWinsBanner()) {
        Log::Info("**DrennicADBiddingManager** IronSource ShowBanner");
        isMaxBanner = false;
    } else if (!maxBanner()) {
        Log::Info("没有Banner广告类型");
        noBanner = true;
    } else {
        MaxNetwork::Current().Show(AdFormat::Banner, bannerUnitId(), {});
        isMaxBanner = true;
    }
}

void DrennicADBiddingManager::CloseBanner() {
    // The last request put nothing on show, so there is nothing to hide.
    if (noBanner) return;
    if (isMaxBanner) {
        MaxNetwork::Current().Hide(AdFormat::Banner, bannerUnitId());
    } else {
        Log::Info("**DrennicADBiddingManager** IronSource CloseBanner");
    }
}

void DrennicADBiddingManager::DestroyBanner() {
    if (!EarningSwitch()) return;
    if (maxBanner() && maxBanner()->networkName == maxNetworkName) {
        MaxNetwork::Current().Destroy(AdFormat::Banner, bannerUnitId());
    } else if (IronSource::Instance().adNetwork == ironSourceAdNetwork) {
        Log::Info("**DrennicADBiddingManager** IronSource DestroyBanner");
    }
}

// Holds the same contest as `ShowBanner`, so the placement is that of the MAX banner it would show
// now. It is empty if IronSource wins or MAX has none.
std::string DrennicADBiddingManager::GetAdPlacement_idBannerAd() {
    return maxBanner() && !IronSourceWinsBanner() ? maxBanner()->placement : "";
}

void DrennicADBiddingManager::ShowRewardInterAd() {
    // The result is ignored because no request waits for this format; an ad that is not ready is
    // not shown.
    ShowMaxAdIfReady(AdFormat::RewardedInterstitial, ADConfigParam::RewardedInterstitialAdUnitId);
}

// MRECs go through no price contest: show, hide and destroy must all name the same unit id to act
// on one ad.
void DrennicADBiddingManager::ShowMRecAds() {
    MaxNetwork::Current().Show(AdFormat::MRec, ADConfigParam::MRecAdUnitId, {});
}

void DrennicADBiddingManager::HideMRec() {
    MaxNetwork::Current().Hide(AdFormat::MRec, ADConfigParam::MRecAdUnitId);
}

void DrennicADBiddingManager::DestroyMRec() {
    MaxNetwork::Current().Destroy(AdFormat::MRec, ADConfigParam::MRecAdUnitId);
}

}  // namespace ads
