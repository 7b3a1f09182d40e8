// Learning where the installation came from, and passing that on to analytics.
#include <algorithm>

#include <fmt/ranges.h>

#include "engine/core/Log.h"
#include "engine/core/MainQueue.h"
#include "engine/culture/FormatText.h"
#include "server/account/DNDataManager.h"
#include "server/analytics/GameDotManager.h"
#include "server/analytics/ThinkingAnalyticsManager.h"
#include "server/config/DNAdConfigManager.h"
#include "server/manager/DNGameManager.h"

namespace server {
namespace {

constexpr float kMillisecondsPerSecond = 1000;
constexpr int kReportTries = 5;
constexpr float kReportWaitSeconds = 5;

void SetUserProperty(const std::string& key, const std::string& value) {
    AnalyticsClient::Current().SetUserProperties({{key, value}});
}

void OnAttributionInfo(const AttributionClient::Info& info) {
    // The manager may have gone between the client's answer and this queued call.
    if (!DNGameManager::I) return;
    for (const auto& [key, value] : info) {
        // A later answer overwrites the keys it brings and leaves the others as they were.
        DNGameManager::I->tenjinProperties[key] = value;
        Log::Info(" tenjin信息 +  {}  , {}", key, value);
    }
    Log::Info("tenjin信息上报数数的数据+  {}", info);
    DNGameManager::I->GetAttributionInfo();
}

}  // namespace

// The flag is true once a first ad has been seen, so later ads return at once. It is set before
// the work starts, and `TenjinConnect` must come before `SubscribeImpressions`, which does nothing
// without a client.
void DNGameManager::StartReported() {
    Log::Info("延迟激活tenjin上报第一次看广告后开启 {}", ToText(DNDataManager::Instance().IsFistLookAd()));
    if (DNDataManager::Instance().IsFistLookAd()) return;
    DNDataManager::Instance().SetIsFistLookAd(true);
    Log::Info("激活tenjin上报");
    TenjinConnect();
    EventTa();
    SubscribeImpressions();
}

// Subscribes even when the installation has used up its connects; only the connect itself depends
// on the count.
void DNGameManager::ResumeAttribution() {
    ObtainClient();
    SubscribeImpressions();
    if (MayConnect()) Connect();
}

void DNGameManager::TenjinConnect() {
    ObtainClient();
    Connect();
}

void DNGameManager::ObtainClient() {
    instanceTenjin = &AttributionClient::Current();
    instanceTenjin->SetApiKey(DNAdConfigManager::Instance().TenjinAPIKey());
    instanceTenjin->SetAppStore(AttributionClient::AppStore::GooglePlay);
}

// The count doubles as an index into the delay list. With six delays, counts 0 to 5 pass and 6
// does not, which also keeps `at` in `GetAttributionInfo` within range.
bool DNGameManager::MayConnect() const {
    return instanceTenjin &&
           static_cast<std::size_t>(DNDataManager::Instance().TenjinConnectCount()) < tenjinDelayList_.size();
}

void DNGameManager::Connect() {
    instanceTenjin->Connect();
    DNDataManager::Instance().SetTenjinConnectCount(DNDataManager::Instance().TenjinConnectCount() + 1);
}

void DNGameManager::EventTa() {
    const auto& device = DNDataManager::Instance().deviceInfo;
    if (!device) return;
    ThinkingAnalyticsManager& analytics = *ThinkingAnalyticsManager::I;
    if (device->vpn) {
        SetUserProperty("VPN", "vpn");
        analytics.TrackNamed("VPN", "true");
    }
    if (device->root) analytics.TrackNamed("root", "true");
    if (device->adb) analytics.TrackNamed("adb", "true");
    if (device->emulator) analytics.TrackNamed("emulator", "true");
    // An empty code and "0" are both reported as a missing one.
    if (device->mcc.empty() || device->mcc == "0") analytics.TrackNamed("mcc_empty", "");
    if (!device->channel.empty()) {
        SetUserProperty("channel", device->channel);
        analytics.TrackEvent("Channel", {{"channel", device->channel}});
    }
}

void DNGameManager::SubscribeImpressions() {
    if (!instanceTenjin) return;
    instanceTenjin->SubscribeMaxImpressions();
    instanceTenjin->SubscribeTopOnImpressions();
    // The answer is handed to the main queue, so that `tenjinProperties` is changed there and not
    // inside the client's callback.
    instanceTenjin->RequestInfo(
        [](AttributionClient::Info info) { MainQueue::Post([info = std::move(info)] { OnAttributionInfo(info); }); });
}

Task<> DNGameManager::GetAttributionInfo() {
    // Only one run at a time may spend connects; a call during a run ends here. Once a run has
    // finished, a new answer can start another.
    if (std::exchange(isTenJinConnecting_, true)) co_return;
    Log::Info("tenjin信息上报数数的数据开始");
    while (!tenjinProperties.contains("ad_network") && MayConnect()) {
        // The delay is read before `Connect` raises the count. At count 5 it is 30000, a wait of
        // 30 seconds; read afterwards, index 6 would be out of range. `OnAttributionInfo` may fill
        // the map during the wait, but the loop looks again only when the wait is over.
        const int wait = tenjinDelayList_.at(DNDataManager::Instance().TenjinConnectCount());
        Connect();
        co_await Seconds(static_cast<float>(wait) / kMillisecondsPerSecond);
    }
    isTenJinConnecting_ = false;
    Log::Info("tenjin信息上报数数的数据+  {}", tenjinProperties.size());

    // None of these is awaited, so the five reporters wait side by side and not one after another.
    Ad_network();
    Campaign_Id();
    Campaign_NameAsync();
    Creative_NameAsync();
    Site_IdAsync();
    Log::Info("tenjin信息上报数数");
}

Task<> DNGameManager::ReportAttribution(std::string key) {
    IsVPNAndEmulator();
    bool known = false;
    // A value that is present is written at once. A missing one is looked for at about 0, 5, 10,
    // 15 and 20 seconds, and only the fifth look writes "unKnow".
    for (int attempt = 1; attempt <= kReportTries && !known; ++attempt) {
        known = tenjinProperties.contains(key);
        if (known || attempt == kReportTries) SetUserProperty(key, known ? tenjinProperties[key] : "unKnow");
        co_await Seconds(kReportWaitSeconds);
    }
}

bool DNGameManager::IsVPNAndEmulator() {
    Log::Info("使用vpn/emulator回传tenjin");
    return false;
}

void DNGameManager::AdRewardTenjin() {
    if (!DNDataManager::Instance().IsFistLookAd()) return;
    // The view is counted here, before the list is searched, so the count rises for views that are
    // no milestone too. View 5 sends an event whose name ends in "5次"; view 6 sends none.
    if (std::ranges::count(adRewardTenjinList, ++adRewardTenjin) == 0) return;
    const std::string event = fmt::format("{}{}次", GameDot::AdReward_Tenjin, adRewardTenjin);
    Log::Info("上报Tenjin奖励广告次数  {}", event);
    GameDotManager::I().CustomerEvent(event);
}

}  // namespace server
