#pragma once

#include <map>
#include <string>
#include <string_view>

#include "ads/choice/PriceBook.h"
#include "ads/facade/IDrennicRPWrapper.h"
#include "engine/core/Task.h"
#include "foundation/singletons/Singleton.h"

namespace ads {

/// Starts the networks, and decides for each rewarded request which of them shows which format. It loads nothing
/// itself. Each group below is defined in the file that it names.
class DrennicADBiddingManager : public Singleton<DrennicADBiddingManager>, public IDrennicRPWrapper {
public:
    // DrennicADBiddingManager.cpp

    // Each starts its network if the saved strategy has its keys.
    void MaxInitOpenAd();
    void TopOnInit();
    void IronSourceSDKInit();

    /// Shows the best paying ad, be it an interstitial. If that one is not ready the request fails: no other is tried.
    void ShowInterOrReward(bool isReward, CoinsChangedCallback callBack);
    // These show the winners of the latest computation of prices.
    void ShowReward(bool isReward, CoinsChangedCallback callBack) override;
    /// In place of a rewarded ad, so that its close is claimed.
    void ShowBiddingInterAd();
    void ShowInterAd() override;

    // The networks' drivers report the course of a rewarded ad, so that one which is closed early is answered too.
    void OnRewardedAdStarted() { rewardEarned_ = false; }
    void OnRewardEarned();
    void OnRewardedAdClosed();

    /// Encrypted, for the request `uuid`.
    std::string MaxCustomData();
    /// The same for `topUuid`, under the key "data".
    std::map<std::string, std::string> TopOnCustomData();

    bool EarningSwitch() override;
    void DebugInfo(std::string_view msg);

    void Init() override {}
    void ResetBiddingInit() {}
    void CheckIsHasAdCache() {}
    bool StopSubAdSrc() { return false; }

    /// Answers the latest rewarded request, whichever request the answer came of.
    CoinsChangedCallback onCoinVideoCallback;
    /// The facade's game callback, unless the latest request brought a callback of its own, which alone is told how it
    /// ended. A claim takes it as its ad ends.
    std::function<void(bool)> GameCallbackOfLatestRequest() const;
    /// The id of that request.
    std::string uuid;
    std::string topUuid;

    // Prices.cpp. Prices are eCPMs.

    // Each fills its book afresh from the loaders' best ads.
    void GetRevenue_RewardAd();
    void GetInterAdRevenue();
    // Each enters one price, and notes the best of its book.
    void BiddingRevenue(const std::string& source, double price);
    void BiddingNormalInterRevenue(const std::string& source, double price);
    /// The best price among the interstitials that can stand in for a rewarded ad.
    double BiddingInterRevenue();

    /// Computes both books anew.
    std::string GetAdPlacement_idRewardAd();
    std::string GetAdPlacement_idInterAd();
    /// What one showing earns.
    double GetRevenue_idRewardAd();
    static bool CompareTo(double max, double ironSource) { return ironSource < max; }

    PriceBook dicBiddingRevenue;
    double rewardAd = 0;
    std::string curRewardAdSource;

    PriceBook dicNormalBiddingInterRevenue;
    double interAdNormalRevenue = 0;
    std::string curInterAdSource;

    PriceBook dicBiddingInterRevenue;
    double interAd = 0;
    std::string curBiddingInterAdSource;

    // SmallFormats.cpp

    void ShowBanner() override;
    void CloseBanner() override;
    void DestroyBanner() override;
    std::string GetAdPlacement_idBannerAd();
    void ShowRewardInterAd() override;
    void ShowMRecAds() override;
    void HideMRec() override;
    void DestroyMRec() override;

    std::string maxNetworkName = "Max";
    std::string ironSourceAdNetwork = "ironsource";
    bool isMaxBanner = false;
    /// The last request for a banner found none.
    bool noBanner = false;

private:
    void OnMaxInitialized();
    bool ShowMaxInterstitial(const std::string& customData);
    void ShowTopOnInterstitial(bool forReward);
    Task<> AnswerNoUnlessRewardFollows();

    bool isHasMaxInit_ = false;
    /// Until a request is made, an ad is claimed for whoever waits on the facade.
    bool answersGame_ = true;
    bool rewardEarned_ = false;
    Task<> forfeit_;
};

}  // namespace ads
