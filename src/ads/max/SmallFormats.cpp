// Banners, MRECs and rewarded interstitials.
#include "ads/choice/DrennicADBiddingManager.h"
#include "ads/drivers/AdReport.h"
#include "ads/max/ADConfigParam.h"
#include "ads/max/MaxADInitialize.h"
#include "ads/max/MaxBidding.h"
#include "engine/core/Log.h"
#include "server/account/DNDataManager.h"

namespace ads {
namespace {

// `line` is a literal.
void LogEach(MaxAdEvents::AdSignal& event, std::string_view line) {
    // The view is captured, not the text, so the characters must outlive the listener. A literal
    // does; a temporary string would not.
    event.Listen([line] { Log::Info("{}", line); });
}

void LogEach(MaxAdEvents::ErrorSignal& event, std::string_view line) {
    event.Listen([line](const std::string& /*adUnitId*/, const std::string& error) {
        Log::Info("{} with error code: {}", line, error);
    });
}

// Every banner outcome passes through here, with `nullopt` for a failure. The ad is stored before
// the result is set, so whoever wakes from the wait finds `BannerAd_AdInfo` up to date.
void SetBanner(const std::optional<MaxAdInfo>& adInfo) {
    MaxBidding::Instance().BannerAd_AdInfo = adInfo;
    MaxBidding::Instance().bannerAd_progressTag.TrySetResult(adInfo);
}

}  // namespace

void MaxADInitialize::InitializeBannerAds() {
    // `MaxBidding` calls this method once for each listed unit that isn't empty, so the flag keeps
    // the handlers from piling up and reporting one banner's revenue several times. They are added
    // before `Create`, so that its first events are heard.
    if (!std::exchange(hasInitializeBannerAds_, true)) ListenToBanners();
    const auto& listed = DNDataManager::Instance().adConf().MAX_ID.BANNER;
    if (listed.empty()) return;
    const std::string unitId = listed.front();
    // Must be set before the banner is made, because the handler of a failed load reads it to know
    // what to load again.
    ADConfigParam::Instance().CurrentBannerAdUnitId = unitId;
    MaxNetwork::Current().Create(AdFormat::Banner, unitId);
    MaxNetwork::Current().SetBannerBackground(unitId, kBlack);
}

void MaxADInitialize::ListenToBanners() {
    MaxAdEvents& events = MaxNetwork::Current().events(AdFormat::Banner);
    events.loaded.Listen(self(), [](const std::string& /*adUnitId*/, const MaxAdInfo& adInfo) {
        Log::Info("Banner ad loaded{} + Banner ad Revenue + {}", adInfo.ToText(), adInfo.revenue);
        SetBanner(adInfo);
    });
    LogEach(events.loadFailed, "Banner ad failed to load");
    // A failure first ends the loader's wait with no ad and then asks for another load. The unit
    // is the one published at that moment, not the one that the event names.
    events.loadFailed.Listen(self(), [] {
        SetBanner(std::nullopt);
        MaxNetwork::Current().Load(AdFormat::Banner, ADConfigParam::Instance().CurrentBannerAdUnitId);
    });
    LogEach(events.clicked, "Banner ad clicked");
    // Revenue is reported here, when MAX says it is paid, and not at the load, whose revenue
    // figure only goes to the log and the price choice.
    events.revenuePaid.Listen(self(), [](const std::string& /*adUnitId*/, const MaxAdInfo& adInfo) {
        Log::Info("Banner ad revenue paid");
        ThinkingAnalyticsManager::I->TrackBanner_Ad_RevenueEvent(RevenueOf(adInfo, ReportedFormat::kBanner));
        DrennicADBiddingManager::Instance().ShowBanner();
    });
}

// Nothing but logging follows an MREC's events. Each call adds the loggers again, so call it once.
void MaxADInitialize::InitializeMRecAds() {
    MaxAdEvents& events = MaxNetwork::Current().events(AdFormat::MRec);
    LogEach(events.loaded, "MRec ad loaded");
    LogEach(events.loadFailed, "MRec ad failed to load");
    LogEach(events.clicked, "MRec ad clicked");
    LogEach(events.revenuePaid, "MRec ad revenue paid");
    MaxNetwork::Current().Create(AdFormat::MRec, ADConfigParam::MRecAdUnitId);
}

// Adds the handlers before the first load, so that its outcome is heard. Each call adds them
// again, so call it once.
void MaxADInitialize::InitializeRewardedInterstitialAds() {
    MaxAdEvents& events = MaxNetwork::Current().events(AdFormat::RewardedInterstitial);
    LogEach(events.loaded, "Rewarded interstitial ad loaded");
    LogEach(events.loadFailed, "Rewarded interstitial ad failed to load");
    LogEach(events.displayFailed, "Rewarded interstitial ad failed to display");
    LogEach(events.displayed, "Rewarded interstitial ad displayed");
    LogEach(events.clicked, "Rewarded interstitial ad clicked");
    LogEach(events.hidden, "Rewarded interstitial ad dismissed");
    LogEach(events.rewardReceived, "Rewarded interstitial ad received reward");
    LogEach(events.revenuePaid, "Rewarded interstitial ad revenue paid");
    // An ad can be shown once, so both ends of a showing, failed or dismissed, ask for the next
    // one. A failed load is only logged and starts no new load.
    events.displayFailed.Listen(self(), &MaxADInitialize::LoadRewardedInterstitialAd);
    events.hidden.Listen(self(), &MaxADInitialize::LoadRewardedInterstitialAd);
    LoadRewardedInterstitialAd();
}

void MaxADInitialize::LoadRewardedInterstitialAd() {
    MaxNetwork::Current().Load(AdFormat::RewardedInterstitial, ADConfigParam::RewardedInterstitialAdUnitId);
}

}  // namespace ads
