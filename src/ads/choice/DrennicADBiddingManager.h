#pragma once

#include <map>
#include <string>
#include <string_view>

#include "ads/choice/PriceBook.h"
#include "ads/choice/RewardedRequest.h"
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

    /// Asks for a request that answers `callBack`, or nobody.
    void ShowInterOrReward(bool isReward, CoinsChangedCallback callBack);
    /// Shows the best paying ad for `request`, be it an interstitial. If that one is not ready the request fails: no
    /// other is tried.
    void Ask(std::shared_ptr<RewardedRequest> request);
    /// For an ad that is shown outside the choice, as the test panel's are: a request that answers nobody.
    void AskForNobody();
    // These show the winners of the latest computation of prices.
    void ShowReward(bool isReward, CoinsChangedCallback callBack) override;
    /// In place of a rewarded ad, so that its close is claimed.
    void ShowBiddingInterAd();
    void ShowInterAd() override;

    // The networks' drivers report the course of an ad that is to earn a reward, so that each event reaches the request
    // that the ad was shown for, and one which is closed early is answered too.
    /// From now on the ad is that of the request that asked for the latest show.
    void OnRewardedAdStarted();
    void OnRewardEarned();
    void OnRewardedAdClosed();
    /// An ad that was asked for could not be shown or played: the request that asked fails.
    void FailRequest();
    /// The request whose ad is on show or has just ended, or else the one that asked for the latest show, which its
    /// claim answers from now on. Null for an ad that no request asked for.
    std::shared_ptr<RewardedRequest> TakeShownRequest();
    /// The id of that request.
    const std::string& ShownRequestId() const { return shown_ ? shown_->id : asking_ ? asking_->id : uuid; }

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

    /// The id of the latest request.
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
    Task<> AnswerNoUnlessRewardFollows(std::shared_ptr<RewardedRequest> request);

    bool isHasMaxInit_ = false;
    /// The request whose ad is being chosen and shown, until the ad is on show.
    std::shared_ptr<RewardedRequest> asking_;
    /// The request whose ad is on show, until its claim takes it or it fails.
    std::shared_ptr<RewardedRequest> shown_;
    bool rewardEarned_ = false;
    Task<> forfeit_;
    /// The request that `forfeit_` will answer.
    std::shared_ptr<RewardedRequest> forfeited_;
};

}  // namespace ads
