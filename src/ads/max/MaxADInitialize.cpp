// Interstitial, rewarded and app-open ads.
#include "ads/max/MaxADInitialize.h"

#include "ads/choice/DrennicADBiddingManager.h"
#include "ads/drivers/AdReport.h"
#include "ads/max/ADConfigParam.h"
#include "ads/max/MaxBidding.h"
#include "engine/core/Log.h"
#include "server/account/DNDataManager.h"
#include "server/analytics/GameDotManager.h"
#include "server/manager/DNGameManager.h"

namespace ads {
namespace {

// The server knows the two kinds of claim by these two spellings.
constexpr const char* kInterstitialPlatform = "MAX";
constexpr const char* kRewardedPlatform = "Max";

// Fills in what the ad itself tells; `ClaimReward` adds the duration, the user source and the last
// click. The request id is read here, before `ClaimReward` takes the shown request from the
// bidding manager.
RewardRequestData ClaimFor(const MaxAdInfo& adInfo, std::string platform, std::int64_t start, std::int64_t end) {
    // The revenue is that of one showing, while an eCPM is a price for many. With a factor of
    // 1000, a revenue of 0.02 becomes 20.
    return {.ecpm = static_cast<float>(adInfo.revenue) * kShowingsPerEcpm,
            .atid = DrennicADBiddingManager::Instance().ShownRequestId(),
            .auid = adInfo.unitId,
            .pbTs = start,
            .peTs = end,
            .adPlatform = std::move(platform),
            .adFormat = adInfo.format,
            .adNetwork = adInfo.networkName};
}

void LoadAppOpenAd() {
    MaxNetwork::Current().Load(AdFormat::AppOpen, ADConfigParam::Instance().AppOpenUnitId);
}

}  // namespace

// True means that the show was asked for, not that the ad appeared: a failure to display comes
// later, as an event.
bool ShowMaxAdIfReady(AdFormat format, const std::string& unitId, const std::string& customData) {
    if (!MaxNetwork::Current().IsReady(format, unitId)) return false;
    MaxNetwork::Current().Show(format, unitId, customData);
    return true;
}

// Passes the revenue on per showing, unlike the claim's eCPM. The caller names the format, because
// an interstitial is reported under one name when it earns a reward and under another when it does
// not.
AdRevenue MaxADInitialize::RevenueOf(const MaxAdInfo& adInfo, std::string reportedFormat) {
    return {.countryCode = DNGameManager::I->countrycode,
            .adFormat = std::move(reportedFormat),
            .adSource = AdSource::kMax,
            .revenue = adInfo.revenue,
            .adUnitId = adInfo.unitId,
            .networkName = adInfo.networkName,
            .placement = adInfo.placement};
}

// App-open ads are left out; `InitializeAppOpenAds` has to be called for them.
void MaxADInitialize::Init() {
    InitializeInterstitialAds();
    InitializeRewardedAds();
}

// Interstitial and rewarded loads share one table keyed by unit id, so a load in one format would
// replace the wait of the other if both used the same id.
Task<std::optional<MaxAdInfo>> MaxADInitialize::Load(AdFormat format, const std::string& unitId) {
    // The wait must exist before the network is asked, or an event that came during the call would
    // find nothing to complete.
    auto result = taskFlags_.Expect(unitId);
    MaxNetwork::Current().Load(format, unitId);
    return result;
}

// Interstitials.

void MaxADInitialize::InitializeInterstitialAds() {
    // `exchange` returns the old value, so only the first call gets past. A second round of
    // `Listen` would have each event handled twice.
    if (std::exchange(hasInitInitializeInterstitialAds_, true)) return;
    MaxAdEvents& events = MaxNetwork::Current().events(AdFormat::Interstitial);
    events.loaded.Listen(self(), &MaxADInitialize::OnInterstitialLoadedEvent);
    events.loadFailed.Listen(self(), &MaxADInitialize::OnInterstitialFailedEvent);
    events.displayed.Listen(self(), &MaxADInitialize::OnInterstitialDisplayedEvent);
    events.displayFailed.Listen(self(), &MaxADInitialize::InterstitialFailedToDisplayEvent);
    events.hidden.Listen(self(), &MaxADInitialize::OnInterstitialDismissedEvent);
    events.revenuePaid.Listen(self(), &MaxADInitialize::OnInterstitialRevenuePaidEvent);
}

Task<std::optional<MaxAdInfo>> MaxADInitialize::LoadInterstitial(const std::string& interId) {
    return Load(AdFormat::Interstitial, interId);
}

void MaxADInitialize::OnInterstitialLoadedEvent(const std::string& adUnitId, const MaxAdInfo& adInfo) {
    Log::Info("Max-- Interstitial loaded{} + Interstitial Ad Revenue + {}", adInfo.ToText(), adInfo.revenue);
    taskFlags_.Complete(adUnitId, adInfo);
}

void MaxADInitialize::OnInterstitialFailedEvent(const std::string& adUnitId, const std::string& errorInfo) {
    Log::Info("Interstitial failed to load with error code: {}", errorInfo);
    // A failure has to complete the wait too: there is no time-out, so the awaiting code would
    // otherwise never go on.
    taskFlags_.Complete(adUnitId, std::nullopt);
}

void MaxADInitialize::OnInterstitialDisplayedEvent(const std::string& adUnitId, const MaxAdInfo& adInfo) {
    interLongNowStart = DeviceInfo::GetTS();
    // Tells an interstitial that stands in for a rewarded ad from a plain one. It is only read
    // here, because the dismissal still needs it to decide on the claim.
    const bool forReward = MaxBidding::Instance().isGetInterReward;
    ThinkingAnalyticsManager& analytics = *ThinkingAnalyticsManager::I;
    if (forReward) {
        DrennicADBiddingManager::Instance().OnRewardedAdStarted();
        DNGameManager::I->isEffectiveClick = false;
        analytics.TrackAd_ShowEvent();
        analytics.TrackAd_RevenueEvent(RevenueOf(adInfo, ReportedFormat::kInterForReward));
    } else {
        analytics.TrackInterstitial_Ad_ShowEvent();
        analytics.TrackInterstitial_Ad_RevenueEvent(RevenueOf(adInfo, ReportedFormat::kPlainInterstitial));
    }
    MaxBidding::Instance().RemoveCurInterId(adUnitId);
    DNGameManager::I->StartReported();
    if (forReward) DNGameManager::I->AdRewardTenjin();
}

void MaxADInitialize::InterstitialFailedToDisplayEvent(const std::string& adUnitId, const std::string& errorInfo) {
    Log::Info("Interstitial failed to display with error code: {}", errorInfo);
    // The attempt has spent it.
    MaxBidding::Instance().RemoveCurInterId(adUnitId);
    // Lowered as it is read, so that the next plain interstitial is not taken for a rewarded one.
    // A plain one that fails has no reward to report.
    if (std::exchange(MaxBidding::Instance().isGetInterReward, false))
        ReportShowFailure(MaxBidding::onNormalVideoCallback);
}

void MaxADInitialize::OnInterstitialDismissedEvent(const std::string& /*adUnitId*/, const MaxAdInfo& adInfo) {
    Log::Info("Max-- Interstitial dismissed");
    // Ends the claimed span: shown at 1000 and closed at 16000, the claim gets a duration of
    // 15000.
    interLongNowClose = DeviceInfo::GetTS();
    // An interstitial is claimed for when it closes, as no reward event is listened to for this
    // format. Lowering the flag keeps a repeated event from claiming again.
    if (std::exchange(MaxBidding::Instance().isGetInterReward, false)) {
        ClaimReward(ClaimFor(adInfo, kInterstitialPlatform, interLongNowStart, interLongNowClose),
                    ReportedFormat::kInterForReward, AdSource::kMax);
    }
    // Plain and rewarded interstitials alike are followed by a delayed new start of loading.
    MaxBidding::Instance().DelayInitializeInterstitialAds(MaxBidding::SUCCESS_DelayTiem);
}

void MaxADInitialize::OnInterstitialRevenuePaidEvent(const std::string& /*adUnitId*/, const MaxAdInfo& adInfo) {
    Log::Info("Interstitial revenue paid");
    // Only the raw text goes out here; the revenue itself was tracked when the ad was displayed.
    ThinkingAnalyticsManager::I->TrackNamed("OnInterstitialRevenueEvent_Max", adInfo.ToText());
}

// Rewarded ads.

void MaxADInitialize::InitializeRewardedAds() {
    // Has its own flag, so that either format can be set up without the other.
    if (std::exchange(hasInit_, true)) return;
    MaxAdEvents& events = MaxNetwork::Current().events(AdFormat::Rewarded);
    events.loaded.Listen(self(), &MaxADInitialize::OnRewardedAdLoadedEvent);
    events.loadFailed.Listen(self(), &MaxADInitialize::OnRewardedAdFailedEvent);
    events.displayFailed.Listen(self(), &MaxADInitialize::OnRewardedAdFailedToDisplayEvent);
    events.displayed.Listen(self(), &MaxADInitialize::OnRewardedAdDisplayedEvent);
    events.clicked.Listen(self(), &MaxADInitialize::OnRewardedAdClickedEvent);
    events.hidden.Listen(self(), &MaxADInitialize::OnRewardedAdDismissedEvent);
    events.rewardReceived.Listen(self(), &MaxADInitialize::OnRewardedAdReceivedRewardEvent);
    events.revenuePaid.Listen(self(), &MaxADInitialize::OnRewardedAdRevenuePaidEvent);
}

Task<std::optional<MaxAdInfo>> MaxADInitialize::LoadRewardedAd(const std::string& interId) {
    return Load(AdFormat::Rewarded, interId);
}

void MaxADInitialize::OnRewardedAdLoadedEvent(const std::string& adUnitId, const MaxAdInfo& adInfo) {
    Log::Info("Max-- Rewarded ad loaded{}{} + Rewarded ad Revenue + {}", adInfo.ToText(), adInfo.waterfall,
              adInfo.revenue);
    taskFlags_.Complete(adUnitId, adInfo);
}

void MaxADInitialize::OnRewardedAdFailedEvent(const std::string& adUnitId, const std::string& errorInfo) {
    Log::Info("Rewarded ad failed to load with error code: {}", errorInfo);
    taskFlags_.Complete(adUnitId, std::nullopt);
}

void MaxADInitialize::OnRewardedAdFailedToDisplayEvent(const std::string& adUnitId, const std::string& errorInfo) {
    Log::Info("Rewarded ad failed to display with error code: {}", errorInfo);
    // The attempt has spent it.
    MaxBidding::Instance().RemoveCurRewardId(adUnitId);
    // Needs no flag check as interstitials do, since an ad of this format is always meant to earn
    // a reward.
    ReportShowFailure(MaxBidding::onNormalVideoCallback);
}

void MaxADInitialize::OnRewardedAdDisplayedEvent(const std::string& adUnitId, const MaxAdInfo& adInfo) {
    Log::Info("Max-- Rewarded ad displayed");
    DrennicADBiddingManager::Instance().OnRewardedAdStarted();
    DNGameManager::I->isEffectiveClick = false;
    // Kept in a member until the reward event, which builds the claim from it.
    rewardLongNowStart = DeviceInfo::GetTS();
    Log::Info("视频开始时间戳{}", rewardLongNowStart);
    GameDotManager::I().CustomerEvent(GameDot::AdBegin);
    ThinkingAnalyticsManager::I->TrackAd_ShowEvent();
    ThinkingAnalyticsManager::I->TrackAd_RevenueEvent(RevenueOf(adInfo, ReportedFormat::kRewarded));
    // Being shown spends the ad just as a failed attempt does, so its id goes now and not at the
    // close.
    MaxBidding::Instance().RemoveCurRewardId(adUnitId);
    DNGameManager::I->StartReported();
    DNGameManager::I->AdRewardTenjin();
}

void MaxADInitialize::OnRewardedAdClickedEvent() {
    Log::Info("Rewarded ad clicked");
}

void MaxADInitialize::OnRewardedAdDismissedEvent() {
    Log::Info("Rewarded ad dismissed");
    // Closing claims nothing: the claim hangs on the reward event alone, so an ad left before its
    // reward brings none.
    DrennicADBiddingManager::Instance().OnRewardedAdClosed();
    MaxBidding::Instance().DelayInitializeRewardSubAds(MaxBidding::SUCCESS_DelayTiem);
}

void MaxADInitialize::OnRewardedAdReceivedRewardEvent(const std::string& /*adUnitId*/, const MaxAdInfo& adInfo) {
    Log::Info("Max-- Rewarded ad received reward");
    // The bidding manager hears of the reward before `ClaimReward` takes the shown request from
    // it.
    DrennicADBiddingManager::Instance().OnRewardEarned();
    // The span ends with the reward, not with the close: started at 1000, rewarded at 31000 and
    // closed at 34000, the ad counts 30000.
    rewardLongNowClose = DeviceInfo::GetTS();
    ClaimReward(ClaimFor(adInfo, kRewardedPlatform, rewardLongNowStart, rewardLongNowClose), ReportedFormat::kRewarded,
                AdSource::kMax);
}

void MaxADInitialize::OnRewardedAdRevenuePaidEvent(const std::string& /*adUnitId*/, const MaxAdInfo& adInfo) {
    Log::Info("Rewarded ad revenue paid");
    ThinkingAnalyticsManager::I->TrackNamed("OnRewardedAdRevenueEvent_Max", adInfo.ToText());
}

// The app-open ad.

void MaxADInitialize::InitializeAppOpenAds() {
    MaxNetwork::Current().events(AdFormat::AppOpen).hidden.Listen(self(), &MaxADInitialize::OnAppOpenDismissedEvent);
    const auto& listed = DNDataManager::Instance().adConf().MAX_ID.SPLASH;
    // The first listed unit replaces the built-in one, so a list of A and B gives A. With an empty
    // list the built-in unit stays.
    if (!listed.empty()) ADConfigParam::Instance().AppOpenUnitId = listed.front();
}

void MaxADInitialize::ShowAdIfReady() {
    if (ShowMaxAdIfReady(AdFormat::AppOpen, ADConfigParam::Instance().AppOpenUnitId)) return;
    // Nothing is shown this time; the load is for a later call.
    LoadAppOpenAd();
    Log::Info("开屏没准备好");
}

void MaxADInitialize::OnAppOpenDismissedEvent(const std::string& /*adUnitId*/, const MaxAdInfo& adInfo) {
    // Tracked at the close, since `hidden` is the one app-open event listened to here.
    ThinkingAnalyticsManager::I->TrackSPLASH_RevenueEvent(RevenueOf(adInfo, ReportedFormat::kAppOpen));
    LoadAppOpenAd();
}

// Acts on the return to the game and not on leaving it. If the first return finds no ad ready, it
// only loads one; a later return shows it once loaded, and its close loads the next.
void MaxADInitialize::OnPause(bool paused) {
    Log::Info("ceshi kaip");
    if (paused) return;
    Log::Info("加载开屏");
    ShowAdIfReady();
}

}  // namespace ads
