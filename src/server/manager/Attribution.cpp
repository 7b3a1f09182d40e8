// Learning where the installation came from, and passing that on to analytics.
#include <algorithm>
#include <array>

#include <fmt/ranges.h>

#include "engine/core/Log.h"
#include "engine/core/MainQueue.h"
#include "engine/culture/FormatText.h"
#include "platform/AttributionClient.h"
#include "server/account/DNDataManager.h"
#include "server/analytics/GameDotManager.h"
#include "server/analytics/ThinkingAnalyticsManager.h"
#include "server/config/DNAdConfigManager.h"
#include "server/manager/DNGameManager.h"

namespace server {
namespace {

/// After each connect that an installation may make in its life.
constexpr std::array<float, 6> kConnectWaitSeconds = {10, 10, 10, 30, 30, 30};
constexpr std::array kViewMilestones = {1, 5, 10, 15, 20, 30};
constexpr int kReportTries = 5;
constexpr float kReportWaitSeconds = 5;

void PrepareClient() {
    AttributionClient::Current().SetApiKey(DNAdConfigManager::Instance().TenjinAPIKey());
    AttributionClient::Current().SetAppStore(AttributionClient::AppStore::GooglePlay);
}

bool MayConnect() {
    return static_cast<std::size_t>(DNDataManager::Instance().TenjinConnectCount()) < kConnectWaitSeconds.size();
}

void Connect() {
    AttributionClient::Current().Connect();
    DNDataManager::Instance().SetTenjinConnectCount(DNDataManager::Instance().TenjinConnectCount() + 1);
}

void SetUserProperty(const std::string& key, const std::string& value) {
    AnalyticsClient::Current().SetUserProperties({{key, value}});
}

void OnAttributionInfo(const AttributionClient::Info& info) {
    if (!DNGameManager::I) return;
    for (const auto& [key, value] : info) {
        DNGameManager::I->tenjinProperties[key] = value;
        Log::Info(" tenjin信息 +  {}  , {}", key, value);
    }
    Log::Info("tenjin信息上报数数的数据+  {}", info);
    DNGameManager::I->GetAttributionInfo();
}

}  // namespace

void DNGameManager::StartReported() {
    Log::Info("延迟激活tenjin上报第一次看广告后开启 {}", ToText(DNDataManager::Instance().IsFistLookAd()));
    if (DNDataManager::Instance().IsFistLookAd()) return;
    DNDataManager::Instance().SetIsFistLookAd(true);
    Log::Info("激活tenjin上报");
    TenjinConnect();
    EventTa();
    SubscribeImpressions();
}

void DNGameManager::ResumeAttribution() {
    PrepareClient();
    SubscribeImpressions();
    if (MayConnect()) Connect();
}

void DNGameManager::TenjinConnect() {
    PrepareClient();
    Connect();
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
    if (device->mcc.empty() || device->mcc == "0") analytics.TrackNamed("mcc_empty", "");
    if (!device->channel.empty()) {
        SetUserProperty("channel", device->channel);
        analytics.TrackEvent("Channel", {{"channel", device->channel}});
    }
}

void DNGameManager::SubscribeImpressions() {
    auto& client = AttributionClient::Current();
    client.SubscribeMaxImpressions();
    client.SubscribeTopOnImpressions();
    client.RequestInfo(
        [](AttributionClient::Info info) { MainQueue::Post([info = std::move(info)] { OnAttributionInfo(info); }); });
}

Task<> DNGameManager::GetAttributionInfo() {
    if (std::exchange(isTenJinConnecting_, true)) co_return;
    Log::Info("tenjin信息上报数数的数据开始");
    while (!tenjinProperties.contains("ad_network") && MayConnect()) {
        const float wait = kConnectWaitSeconds.at(DNDataManager::Instance().TenjinConnectCount());
        Connect();
        co_await Seconds(wait);
    }
    isTenJinConnecting_ = false;
    Log::Info("tenjin信息上报数数的数据+  {}", tenjinProperties.size());

    Ad_network();
    Campaign_Id();
    Campaign_NameAsync();
    Creative_NameAsync();
    Site_IdAsync();
    Log::Info("tenjin信息上报数数");
}

Task<> DNGameManager::ReportAttribution(std::string key) {
    IsVPNAndEmulator();
    for (int attempt = 1;; ++attempt) {
        if (tenjinProperties.contains(key)) co_return SetUserProperty(key, tenjinProperties[key]);
        if (attempt > kReportTries) co_return;
        if (attempt == kReportTries) SetUserProperty(key, "unKnow");
        co_await Seconds(kReportWaitSeconds);
    }
}

bool DNGameManager::IsVPNAndEmulator() {
    Log::Info("使用vpn/emulator回传tenjin");
    return false;
}

void DNGameManager::AdRewardTenjin() {
    if (!DNDataManager::Instance().IsFistLookAd()) return;
    if (std::ranges::count(kViewMilestones, ++adRewardTenjin) == 0) return;
    const std::string event = fmt::format("{}{}次", GameDot::AdReward_Tenjin, adRewardTenjin);
    Log::Info("上报Tenjin奖励广告次数  {}", event);
    GameDotManager::I().CustomerEvent(event);
}

}  // namespace server
