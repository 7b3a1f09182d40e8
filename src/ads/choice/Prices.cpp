// The price books of the two full-screen formats.
#include <algorithm>

#include "ads/choice/DrennicADBiddingManager.h"
#include "ads/max/MaxBidding.h"
#include "ads/placeholders/IronSourceADInitialize.h"
#include "ads/topon/TopAdBiddingManager.h"
#include "engine/core/Log.h"

namespace ads {
namespace {

using IronSource = IronSourceADInitialize;

/// Returns the book's best bid.
PriceBook::Bid Enter(PriceBook& book, const std::string& source, double price) {
    // The bid is entered first, so the book is not empty when `Best` reads its last element.
    book.Set(source, price);
    PriceBook::Bid best = book.Best();
    Log::Info("当前的竞价的钱 {} {} {}", best.price, book.size(), best.source);
    return best;
}

std::string PlacementOf(const std::optional<MaxAdInfo>& ad) {
    return ad ? ad->placement : "";
}

}  // namespace

// Brings all offers to eCPMs. MAX and IronSource give the revenue of one showing, which is scaled
// up, so 0.004 stands for an eCPM of 4; TopOn's price is entered as it is. MAX goes in before
// TopOn, so if these two tie for the highest price, TopOn wins.
void DrennicADBiddingManager::GetRevenue_RewardAd() {
    dicBiddingRevenue.Clear();
    if (const auto& ad = MaxBidding::Instance().RewardedAd_AdInfo()) {
        BiddingRevenue(AdSource::kMax, ad->revenue * kShowingsPerEcpm);
    }
    if (IronSource::BidsFor(IronSource::kRewarded)) {
        const double revenue = IronSource::Instance().RewardedAdRevenue;
        Log::Info("IronSource竞价钱 {}", revenue);
        // A revenue of 0 counts as no offer from IronSource, whereas a loaded MAX or TopOn ad is
        // entered at whatever price it carries.
        if (revenue > 0) BiddingRevenue(AdSource::kIronSource, revenue * kShowingsPerEcpm);
    }
    if (const auto& ad = TopAdBiddingManager::Instance().reward_ATAdEventArgs()) {
        Log::Info("RewardTop {}", ad->source.adsource_price);
        BiddingRevenue(AdSource::kTopOn, ad->source.adsource_price);
    }
    // Clearing the book does not touch the winner noted in the previous round. This entry resets
    // the source to none and the price to 0; without it, `Ask` would go by an old winner.
    if (dicBiddingRevenue.empty()) {
        Log::Info("无广告竞价");
        BiddingRevenue(AdSource::kNone, 0);
    }
}

// Follows the same steps as the rewarded book. `BiddingInterRevenue` starts from the result, so
// this must run before it.
void DrennicADBiddingManager::GetInterAdRevenue() {
    dicNormalBiddingInterRevenue.Clear();
    if (const auto& ad = MaxBidding::Instance().InterstitialAd_AdInfo()) {
        BiddingNormalInterRevenue(AdSource::kMax, ad->revenue * kShowingsPerEcpm);
    }
    if (IronSource::BidsFor(IronSource::kInterstitial)) {
        const double revenue = IronSource::Instance().InterstitialAdRevenue;
        if (revenue > 0) BiddingNormalInterRevenue(AdSource::kIronSource, revenue * kShowingsPerEcpm);
    }
    if (const auto& ad = TopAdBiddingManager::Instance().inter_ATAdEventArgs()) {
        Log::Info("Top{}", ad->source.adsource_price);
        BiddingNormalInterRevenue(AdSource::kTopOn, ad->source.adsource_price);
    }
    if (dicNormalBiddingInterRevenue.empty()) {
        Log::Info("无插屏广告竞价");
        BiddingNormalInterRevenue(AdSource::kNone, 0);
    }
}

// Runs once for each offer, so the noted winner is that of the offers entered so far, and is final
// only after the last.
void DrennicADBiddingManager::BiddingRevenue(const std::string& source, double price) {
    const PriceBook::Bid best = Enter(dicBiddingRevenue, source, price);
    curRewardAdSource = best.source;
    rewardAd = best.price;
}

void DrennicADBiddingManager::BiddingNormalInterRevenue(const std::string& source, double price) {
    const PriceBook::Bid best = Enter(dicNormalBiddingInterRevenue, source, price);
    curInterAdSource = best.source;
    interAdNormalRevenue = best.price;
}

// Leaves out IronSource, for which `ShowBiddingInterAd` has no branch. With IronSource at 9 and
// TopOn at 4 it returns 4, while `curInterAdSource` stays IronSource. The entry for no offers
// passes the filter and gives `kNone` at price 0.
double DrennicADBiddingManager::BiddingInterRevenue() {
    const PriceBook book = dicNormalBiddingInterRevenue.Without(AdSource::kIronSource);
    // Reached when IronSource was the sole bidder or no prices have been computed yet. The source
    // is reset so that an earlier winner is not shown.
    if (book.empty()) {
        Log::Info("{}", dicNormalBiddingInterRevenue.empty() ? "插屏Bidding空的" : "插屏Bidding List空的");
        curBiddingInterAdSource = AdSource::kNone;
        return 0;
    }
    const PriceBook::Bid best = book.Best();
    curBiddingInterAdSource = best.source;
    Log::Info("当前的插屏竞价的钱 {} {} {}", best.price, book.size(), best.source);
    return best.price;
}

// Refreshing the books also changes the interstitial winner that `ShowInterAd` and
// `GetAdPlacement_idInterAd` go by. A TopOn winner yields an empty placement without a log line.
std::string DrennicADBiddingManager::GetAdPlacement_idRewardAd() {
    GetRevenue_RewardAd();
    GetInterAdRevenue();
    if (curRewardAdSource == AdSource::kMax) return PlacementOf(MaxBidding::Instance().RewardedAd_AdInfo());
    if (curRewardAdSource == AdSource::kIronSource) return IronSource::Instance().rewardPlacement;
    if (curRewardAdSource != AdSource::kTopOn) Log::Info("没有激励广告placement_idRewardAd");
    return {};
}

// Reads the winner as last computed and does not refresh it, so the books must have been filled
// before.
std::string DrennicADBiddingManager::GetAdPlacement_idInterAd() {
    if (curInterAdSource == AdSource::kMax) return PlacementOf(MaxBidding::Instance().InterstitialAd_AdInfo());
    if (curInterAdSource != AdSource::kTopOn && curInterAdSource != AdSource::kIronSource) {
        Log::Info("没有插屏广告placement_idInterAd");
    }
    return {};
}

double DrennicADBiddingManager::GetRevenue_idRewardAd() {
    const auto& ad = MaxBidding::Instance().RewardedAd_AdInfo();
    if (!IronSource::BidsFor(IronSource::kRewarded)) return ad ? ad->revenue : 0;
    const double ironSource = IronSource::Instance().RewardedAdRevenue;
    return ad ? std::max(ad->revenue, ironSource) : ironSource;
}

}  // namespace ads
