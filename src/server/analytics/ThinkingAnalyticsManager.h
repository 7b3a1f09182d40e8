#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "platform/AnalyticsClient.h"
#include "server/Floor.h"

namespace server {

/// Who paid for the last rewarded ad.
struct TACoinData {
    std::string countryCode;
    std::string adFormat;
    std::string adSource;
    std::string networkName;
};

/// What one shown ad earned.
struct AdRevenue {
    std::string countryCode;
    std::string adFormat;
    std::string adSource;
    double revenue = 0;
    std::string adUnitId;
    std::string networkName;
    std::string placement;
};

/// A button that leads to an ad.
struct AdButton {
    std::string ad_type;
    std::string ad_position;
    std::string ad_position_type;
    std::string placement_id;
};

/// The one door to the analytics client, with a method for each event.
class ThinkingAnalyticsManager : public Behaviour<ThinkingAnalyticsManager> {
public:
    static inline Ref<ThinkingAnalyticsManager> I;

    /// Starts the client for the player of the device record.
    void Init();
    void TrackEvent(const std::string& eventName, const Properties& properties);
    /// An event whose one property has the event's own name.
    void TrackNamed(const std::string& eventName, JsonValue value) {
        TrackEvent(eventName, {{eventName, std::move(value)}});
    }

    // The start-up.
    void TrackInitEvent(const std::string& initNme) { TrackNamed("game_Init", initNme); }
    void TrackAdInitEvent(const std::string& initNme) { TrackNamed("Ad_Init", initNme); }
    void TrackLoginFailEvent() { TrackNamed("LoginFail", "登录失败"); }
    void TrackAgainEvent() { TrackNamed("AgainGame", "有登录记录"); }
    void TrackEnterGameEvent() { TrackNamed("EnterGame", "开始玩游戏"); }
    void TrackEnterGameSceneEvent() { TrackNamed("EnterGameScene", "进入游戏场景"); }
    void TrackRequestLoginEvent() { TrackNamed("RequestLogin", "向服务器请求login"); }
    void TrackRequestLoginSuccessEvent() { TrackNamed("RequestLoginSuccess", "向服务器请求login成功"); }
    void TrackRequestIpInfoEvent() { TrackNamed("RequestIpInfo", "请求IpInfo"); }
    void TrackRequestIpInfoStartEvent() { TrackNamed("RequestIpInfoStart", "请求IpInfoStart"); }
    void TrackGetIpInfoDataEvent() { TrackNamed("GetIpInfoData", "获取网页IPInfo数据"); }
    void TrackRequestIpInfoErrorEvent() { TrackNamed("RequestIpInfoError", "请求RequestIpInfoError"); }
    void TrackGetDeviceInfoEvent() { TrackNamed("GetDeviceInfo", "获取DeviceInfo"); }
    void TrackServerLoginEvent() { TrackNamed("ServerLogin", "从服务器获取登录ServerLogin"); }
    void TrackServerLoginFailEvent() { TrackNamed("ServerLoginFail", "从服务器获取登录失败ServerLoginFail"); }
    void TrackServerStEvent() { TrackNamed("ServerSt", "从服务器获取竞价策略"); }
    void TrackLoginResponseDataEvent() { TrackNamed("LoginResponseData", "从服务器获取登录数据"); }
    void TrackLoginDataEvent() { TrackNamed("LoginData", "获取登录数据开始赋值"); }
    void TrackLoginDataNoNullEvent() { TrackNamed("LoginDataNoNull", "获取登录数据不是空的"); }
    void TrackLoginDataEndEvent() { TrackNamed("LoginDataEnd", "获取登录数据赋值结束"); }

    // The game and the cash screens.
    void TrackLevelUpEvent(int curLevel) { TrackEvent("levelup", {{"level", curLevel}}); }
    void TrackLoginEvent(int curLevel) { TrackEvent("login", {{"level", curLevel}}); }
    void TrackFlyBoxClickEvent() { TrackNamed("FlyBoxClick", 1); }
    void TrackCashEvent(int curLevel, float cashRevenue, bool isSuccess);
    void TrackGetCoinEvent(const TACoinData& source, int coinNum);

    // Ads. A click or a show carries the properties of the last button of its kind, whichever screen that was on.
    void TrackButton_showEvent(const AdButton& button);
    void TrackButton_clickEvent() { TrackEvent("button_click", properties_ad); }
    void TrackAd_ShowEvent() { TrackEvent("Ad_Show", properties_ad); }
    void TrackButton_click_InterstitialEvent(const AdButton& button);
    void TrackInterstitial_Ad_ShowEvent() { TrackEvent("Ad_Show_Interstitial", properties_ad_Interstitial); }
    void TrackEffectiveClickEvent() { TrackNamed("EffectiveClick", 1); }
    void TrackAd_RevenueEvent(const AdRevenue& ad) { TrackRevenue("Ad_Revenue", ad); }
    void TrackInterstitial_Ad_RevenueEvent(const AdRevenue& ad) { TrackRevenue("Interstitial_Ad_Revenue", ad); }
    void TrackBanner_Ad_RevenueEvent(const AdRevenue& ad) { TrackRevenue("Banner_Ad_Revenue", ad); }
    void TrackSPLASH_RevenueEvent(const AdRevenue& ad) { TrackRevenue("SPLASH_Revenue", ad); }

    std::string ad_position;
    std::string ad_position_type;
    /// Set by the ad layer with each claim.
    std::optional<TACoinData> tACoinData;
    Properties properties_ad;
    Properties properties_ad_Interstitial;

private:
    void Wake() override { I = self(); }
    void TrackRevenue(const std::string& eventName, const AdRevenue& ad);
};

}  // namespace server
