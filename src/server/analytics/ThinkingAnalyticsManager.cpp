/*
 * Sets up the analytics client for the player and passes the game's events on to it. `Init` has to
 * run before the first event, since it gives the client its app, its account and the properties
 * shared by all events. The event methods build a property list and hand it to `TrackEvent`, the
 * one place that logs and sends. Two of them also keep their list in a member, from which the
 * later click and show events are sent.
 */
#include "server/analytics/ThinkingAnalyticsManager.h"

#include "engine/core/Log.h"
#include "engine/culture/FormatText.h"
#include "server/account/DNDataManager.h"
#include "server/config/DNAdConfigManager.h"
#include "server/device/DateTimeExtend.h"

namespace server {
namespace {

// Serves the log line alone: the client gets the values themselves, so a change here does not
// alter what is reported.
std::string TextOf(const JsonValue& value) {
    if (value.IsBool()) return ToText(value.AsBool());
    return value.IsText() ? value.AsText() : value.ToText();
}

Properties PropertiesOf(const AdButton& button) {
    return {{"ad_type", button.ad_type},
            {"ad_position", button.ad_position},
            {"ad_position_type", button.ad_position_type},
            {"placement_id", button.placement_id}};
}

// Built once, in `Init`, so "birthday" holds the time of that call and not the time of an event.
Properties SuperProperties(const std::string& appcode) {
    const JsonValue sample = Properties{{"key", "value"}};
    return {{"channel", "ta"},
            {"age", 1},
            {"isSuccess", true},
            {"birthday", DateTimeExtend::ToText(DateTimeExtend::Now())},
            {"object", sample},
            {"object_arr", JsonValue::Items{sample}},
            {"arr", JsonValue::Items{"value"}},
            {"appcode", appcode}};
}

}  // namespace

void ThinkingAnalyticsManager::Init() {
    auto& config = DNAdConfigManager::Instance();
    auto& client = AnalyticsClient::Current();
    // Without a device record the ids below come from a default `DeviceInfo`, and nothing here
    // sets them again later, so the record should be filled before `Init`.
    const DeviceInfo device = DNDataManager::Instance().deviceInfo.value_or(DeviceInfo());

    client.Init(config.TaAppID(), config.TaServerURL());
    client.SetDistinctId(device.androidId);
    client.LogIn(device.AnalyticsAccount());
    Log::Info("登录后数数账号ID{}", device.AnalyticsAccount());
    client.SetSuperProperties(SuperProperties(config.TaAppcode()));
    // Comes after the identity and the super properties, so that both are in place when automatic
    // events begin.
    client.EnableAutomaticEvents(AnalyticsClient::kAppInstall | AnalyticsClient::kAppStart | AnalyticsClient::kAppEnd |
                                 AnalyticsClient::kAppCrash);
    client.SetUserProperties({{"appcode", config.TaAppcode()}});
    Log::Info("ta初始化");
}

void ThinkingAnalyticsManager::TrackEvent(const std::string& eventName, const Properties& properties) {
    if (Log::enabled()) {
        std::string line;
        // Joins the pairs with semicolons and puts none before the first: a level of 3 and a state
        // of on would read "level:3;state:on".
        for (const auto& [key, value] : properties) line += (line.empty() ? "" : ";") + key + ":" + TextOf(value);
        Log::Info("ta上报:{}", line);
    }
    AnalyticsClient::Current().Track(eventName, properties);
}

void ThinkingAnalyticsManager::TrackCashEvent(int curLevel, float cashRevenue, bool isSuccess) {
    TrackEvent("Cash", {{"cashPosition", curLevel},
                        {"cashRevenue", cashRevenue},
                        {"cashState", isSuccess ? "cashRevenue_True" : "cashRevenue_False"}});
}

void ThinkingAnalyticsManager::TrackGetCoinEvent(const TACoinData& source, int coinNum) {
    TrackEvent("RewardCoin", {{"country_Code", source.countryCode},
                              {"ad_Format", source.adFormat},
                              {"ad_Source", source.adSource},
                              {"networkName", source.networkName},
                              {"coinNum", coinNum}});
}

void ThinkingAnalyticsManager::TrackButton_showEvent(const AdButton& button) {
    // Kept for `TrackButton_clickEvent` and `TrackAd_ShowEvent`, which take no button and send
    // whatever was stored here last.
    properties_ad = PropertiesOf(button);
    TrackEvent("button_show", properties_ad);
}

void ThinkingAnalyticsManager::TrackButton_click_InterstitialEvent(const AdButton& button) {
    // A separate member from `properties_ad`, so an interstitial does not change what the next
    // rewarded click or show reports.
    properties_ad_Interstitial = PropertiesOf(button);
    TrackEvent("button_click_Interstitial", properties_ad_Interstitial);
}

void ThinkingAnalyticsManager::TrackRevenue(const std::string& eventName, const AdRevenue& ad) {
    TrackEvent(eventName, {{"country_Code", ad.countryCode},
                           {"revenue", ad.revenue},
                           {"ad_UnitId", ad.adUnitId},
                           {"ad_Format", ad.adFormat},
                           {"ad_Source", ad.adSource},
                           {"networkName", ad.networkName},
                           {"placement", ad.placement}});
}

}  // namespace server
