/*
 * Checks what is reported about the player: analytics events and user properties, the connects of
 * the attribution client, and the lines that go to the log. Tests call the manager,
 * ThinkingAnalyticsManager or GameDotManager and read the result from the fixture's analytics
 * record or from a LogCapture. The scripted attribution client holds its callback until a test
 * answers it, and RunSeconds() moves time on through the retries and waits.
 */
#include "platform/AttributionClient.h"
#include "server/analytics/GameDotManager.h"
#include "server/analytics/ThinkingAnalyticsManager.h"
#include "tests/server/support/ManagerFixture.h"

namespace server {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using namespace engine::test;

// Counts connects and keeps the latest callback without calling it, so a test decides when the
// answer comes and what it holds. A further request replaces the callback kept before.
struct ScriptedAttribution : AttributionClient {
    void Connect() override { ++connects; }
    void RequestInfo(std::function<void(Info)> callback) override { answer = std::move(callback); }
    int connects = 0;
    std::function<void(Info)> answer;
};

class Reporting : public ManagerFixture {
protected:
    ScriptedAttribution& client = AttributionClient::Install<ScriptedAttribution>();
    engine::Ref<ThinkingAnalyticsManager> tracker = ThinkingAnalyticsManager::I;
};

TEST_F(Reporting, OnlyTheFirstAdStartsAttributionAndSendsTheDevicesFlags) {
    // An mcc of "0" counts as empty and leads to the mcc_empty event.
    account.deviceInfo = DeviceInfo{.adb = true, .vpn = true, .mcc = "0", .channel = "store"};
    manager->StartReported();
    // The repeated call must add neither a connect nor a second set of events.
    manager->StartReported();
    EXPECT_EQ(client.connects, 1);
    EXPECT_THAT(analytics.events, ElementsAre("VPN", "adb", "mcc_empty", "Channel"));
    EXPECT_EQ(analytics.last["adb"]["adb"], "true");
    EXPECT_EQ(analytics.user.ToText(), R"({"VPN":"vpn","channel":"store"})");
}

TEST_F(Reporting, AnUnknownNetworkUsesUpTheInstallationsSixConnects) {
    manager->StartReported();
    // Neither this answer nor the empty one after it names an ad_network, so the manager goes on
    // connecting.
    client.answer({{"site_id", "s"}});
    client.answer({});
    // At 109.5 seconds the six connects are used up and nothing has been reported yet. The site_id
    // follows within the next second, and within 20 more the network is given up as "unKnow".
    RunSeconds(109.5);
    EXPECT_EQ(client.connects, 6);
    EXPECT_TRUE(analytics.user.IsNull());
    RunSeconds(1);
    EXPECT_EQ(analytics.user.ToText(), R"({"site_id":"s"})");
    RunSeconds(20);
    EXPECT_EQ(analytics.user["ad_network"], "unKnow");

    SaveLogin();
    // Emptied so that the check after the launch proves a new request for the info. The connects
    // stay at six, since a new launch does not start the count again.
    client.answer = nullptr;
    Launch();
    EXPECT_TRUE(client.answer);
    EXPECT_EQ(client.connects, 6);
}

TEST_F(Reporting, AValueThatArrivesLateIsStillReported) {
    SaveLogin();
    // With this flag saved the launch itself asks for the attribution info. Otherwise
    // client.answer would be empty and calling it below would throw.
    account.SetIsFistLookAd(true);
    Launch();
    client.answer({{"ad_network", "organic"}});
    RunSeconds(7);
    // Put in after the answer was handled, which shows that the reporter goes on looking at
    // tenjinProperties while it waits.
    manager->tenjinProperties["campaign_id"] = "late";
    RunSeconds(20);
    EXPECT_EQ(client.connects, 1);
    EXPECT_EQ(analytics.user["ad_network"], "organic");
    EXPECT_EQ(analytics.user["campaign_id"], "late");
}

TEST_F(Reporting, MilestonesAndLevelsReachOnlyTheLog) {
    const LogCapture log;
    // Seven calls in all, one before the flag is set, leave just two lines, for the counts 1 and
    // 5.
    manager->AdRewardTenjin();
    account.SetIsFistLookAd(true);
    for (int view = 0; view < 6; ++view) manager->AdRewardTenjin();
    // Levels are logged one higher and padded to three digits: 6 gives Level007 and 998 gives
    // Level999. Completing 999 is expected to log nothing, and SetPlayerLevel() writes its number
    // unchanged.
    GameDotManager::I().LevelStart(6);
    GameDotManager::I().LevelFail(998);
    GameDotManager::I().LevelComplete(999);
    GameDotManager::I().SetPlayerLevel(4);
    EXPECT_THAT(log.lines(), ElementsAre(EndsWith("AdReward_Tenjin1次"), EndsWith("AdReward_Tenjin5次"),
                                         EndsWith("levelStart : Level007"), EndsWith("levelFail : Level999"),
                                         EndsWith("setPlayerLevel : 4")));
    EXPECT_THAT(analytics.events, IsEmpty());
}

TEST_F(Reporting, ClicksAndShowsCarryTheLastButtonsProperties) {
    // No button has been shown yet, so the click goes out with empty properties.
    tracker->TrackButton_clickEvent();
    EXPECT_EQ(analytics.last["button_click"].ToText(), "{}");

    const LogCapture log;
    tracker->TrackButton_showEvent({"a", "b", "c", "d"});
    EXPECT_TRUE(log.Contains("ta上报:ad_type:a;ad_position:b;ad_position_type:c;placement_id:d"));
    SaveLogin();
    // With this number at 2, two calls of ShowInterAd() lead to one interstitial.
    account.SetPassLvNotShowADNum(2);
    manager->ShowInterAd();
    manager->ShowInterAd();
    EXPECT_THAT(calls, ElementsAre("interstitial"));

    tracker->TrackAd_ShowEvent();
    tracker->TrackInterstitial_Ad_ShowEvent();
    // The plain ad event repeats the properties kept from the last button shown, while the
    // interstitial event carries its own ad_type.
    EXPECT_EQ(analytics.last["Ad_Show"], analytics.last["button_show"]);
    EXPECT_EQ(analytics.last["Ad_Show_Interstitial"]["ad_type"], "INTERSTITIAL");
}

TEST_F(Reporting, MoneyEventsHaveTheReceiversKeys) {
    tracker->TrackCashEvent(0, 0.5F, false);
    tracker->TrackAd_RevenueEvent({"BR", "INTER", "MAX", 0.01, "unit", "net", "place"});
    tracker->TrackGetCoinEvent({"BR", "INTER", "MAX", "net"}, 3);
    // The events are compared as one text, so the spelling and order of the keys count as well as
    // the values. The 0.5F above is exact as a float and prints as 0.5; a value such as 0.1F could
    // show extra digits once widened.
    EXPECT_EQ(
        analytics.last.ToText(),
        R"({"Cash":{"cashPosition":0,"cashRevenue":0.5,"cashState":"cashRevenue_False"},)"
        R"("Ad_Revenue":{"country_Code":"BR","revenue":0.01,"ad_UnitId":"unit","ad_Format":"INTER",)"
        R"("ad_Source":"MAX","networkName":"net","placement":"place"},)"
        R"("RewardCoin":{"country_Code":"BR","ad_Format":"INTER","ad_Source":"MAX","networkName":"net","coinNum":3}})");
}

TEST_F(Reporting, AReporterEndsFiveSecondsAfterItsLastWord) {
    // One reporter finds its value at once, the other has none to find. The first is still running
    // at 4.9 seconds. The second has reported "unKnow" and still runs at 24.9 seconds, and has
    // ended by 25.2, which fits a last word at about 20 seconds plus five.
    manager->tenjinProperties["site_id"] = "s";
    const Task<> known = manager->Site_IdAsync();
    const Task<> unknown = manager->Advertising_id();
    RunSeconds(4.9);
    EXPECT_TRUE(known.running());
    RunSeconds(15);
    EXPECT_TRUE(known.done());
    EXPECT_EQ(analytics.user.ToText(), R"({"site_id":"s"})");
    RunSeconds(5);
    EXPECT_EQ(analytics.user["advertising_id"], "unKnow");
    EXPECT_TRUE(unknown.running());
    RunSeconds(0.3);
    EXPECT_TRUE(unknown.done());
}

TEST_F(Reporting, TheClientIsSetUpForThePlayerBeforeAnyEvent) {
    // Writes the calls into one list, so the test checks their order as well as their arguments.
    struct NotedClient : AnalyticsClient {
        void Init(const std::string& project, const std::string& receiver) override {
            steps.push_back(project + " " + receiver);
        }
        void SetDistinctId(const std::string& id) override { steps.push_back(id); }
        void LogIn(const std::string& account) override { steps.push_back(account); }
        void SetSuperProperties(const Properties& all) override { steps.push_back(JsonValue(all).ToText()); }
        void EnableAutomaticEvents(int mask) override { steps.push_back(std::to_string(mask)); }
        void SetUserProperties(const Properties& all) override { steps.push_back(JsonValue(all).ToText()); }
        std::vector<std::string> steps;
    };
    // Has to be in place before Init(), whose calls would otherwise go to the client installed
    // earlier.
    const auto& noted = AnalyticsClient::Install<NotedClient>();
    config.appID = "project";
    config.serverURL = "receiver";
    account.deviceInfo = device;
    tracker->Init();
    EXPECT_THAT(
        noted.steps,
        ElementsAre("project receiver", "abc123", "plum@abc123",
                    R"({"channel":"ta","age":1,"isSuccess":true,"birthday":"2026-01-01 03:00:00.000",)"
                    R"("object":{"key":"value"},"object_arr":[{"key":"value"}],"arr":["value"],"appcode":"plum"})",
                    "51", R"({"appcode":"plum"})"));
}

}  // namespace
}  // namespace server
