/*
 * Runs the start-up against a scripted server: device info, login, ad strategy, ads, withdrawal
 * info and products. Launch() takes it to its end, after which a test reads the manager's flags,
 * the account, the calls, the events and the requests sent. SaveLogin() beforehand makes the
 * player a returning one, who starts from saved data. A failed login ends in the state that
 * ExpectStartWithoutLogin() checks, while a failure in a later request leaves the login standing.
 * Calls that need a token wait for a re-login and share it.
 */
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/net/Web.h"
#include "engine/store/Preferences.h"
#include "framework/windows/UIManager.h"
#include "platform/Device.h"
#include "server/config/ServerSettings.h"
#include "server/device/DeviceInfoBridge.h"
#include "server/windows/UIPopProhibit.h"
#include "tests/server/support/ManagerFixture.h"

namespace server {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using namespace engine::test;

class StartUp : public ManagerFixture {
protected:
    // Parses the saved text afresh, so a check on it covers what reached the store and not just
    // the account in memory.
    static JsonValue Stored() { return JsonValue::Parse(Preferences::GetText("DNDNDataSave")); }

    // The state after a failed login: the game is released to start, but without earning and
    // without an account. A rewarded TopOn id is there all the same, and LoginFail has to be the
    // last event.
    void ExpectStartWithoutLogin() {
        EXPECT_TRUE(manager->isStartGame);
        EXPECT_FALSE(manager->earningSwitch);
        EXPECT_FALSE(account.IsLogin());
        EXPECT_THAT(account.adConf().TOPON_ID.REWARDED_VIDEO.value(), ElementsAre("p3vy8gt6jmwu2e"));
        EXPECT_EQ(analytics.events.back(), "LoginFail");
    }
};

TEST_F(StartUp, AFirstLoginFetchesAndSavesEverything) {
    Launch();
    EXPECT_TRUE(manager->isStartGame && manager->earningSwitch && manager->isDsaSw);
    EXPECT_EQ(manager->currencyCode, "BRL");
    EXPECT_THAT(calls, ElementsAre("money", "start ads", "withdrawal"));
    // The list is exact, so an event added to the start-up or moved within it has to be changed
    // here as well.
    EXPECT_THAT(analytics.events,
                ElementsAre("GetDeviceInfo", "RequestLogin", "ServerLogin", "LoginResponseData", "LoginDataNoNull",
                            "LoginDataEnd", "LoginData", "RequestLoginSuccess", "ServerSt", "Ad_Init"));
    EXPECT_EQ(analytics.account, "plum@abc123");
    EXPECT_EQ(Posted("/st").at(0)["scene"], "START");
    EXPECT_EQ(remote.requests().back().path, "/common/productReferral/get");

    const JsonValue stored = Stored();
    EXPECT_EQ(stored["access_token"], kToken);
    EXPECT_EQ(stored["udCoin"], 100);
    EXPECT_EQ(stored["isLogin"], true);
    EXPECT_EQ(stored["maxAppKey"], "max-key");
    EXPECT_EQ(stored["aDStrategyResponseData"]["data"]["earningSwitch"], 1);
    // 2026-01-01 03:00 on the local clock, in whole seconds since the year 1.
    EXPECT_EQ(stored["fistGameTime"].AsInteger() / 10'000'000, 63'902'833'200);
}

TEST_F(StartUp, TheDevicesAnswerStartsItEvenIfUnreadable) {
    // Answers within the request itself, with text that is not JSON. The answer is not taken as
    // device info, yet its arrival is enough to set off the login.
    struct Babbler : Device {
        void RequestRecord(std::function<void(std::string)> answer) override { answer("{oops"); }
    };
    Device::Install<Babbler>();
    DeviceNative::DeviceInfoBridge::Init();
    EXPECT_FALSE(account.deviceInfo);
    Settle();
    EXPECT_TRUE(account.IsLogin());
}

TEST_F(StartUp, AReturningPlayerStartsBeforeAnyRequest) {
    SaveLogin();
    account.SetMaxAppKey("older-key");
    // Calls the listener directly and runs frames without Settle(), to catch the moment when the
    // game has started from saved data and no request has gone out.
    DeviceNative::DeviceInfoBridgeListenerProxy::OnNotifyDeviceInfo("{}");
    RunFrames();
    EXPECT_TRUE(manager->isStartGame && manager->earningSwitch && manager->isDsaSw);
    EXPECT_THAT(remote.requests(), IsEmpty());

    Settle();
    EXPECT_THAT(remote.requests("/user/login"), IsEmpty());
    // A returning player gets "box true" where a first login has "money".
    EXPECT_THAT(calls, ElementsAre("box true", "start ads", "withdrawal"));
    EXPECT_EQ(manager->currencyCode + manager->countrycode, "BRLBR");
    // The fetched strategy replaces the key that was saved.
    EXPECT_EQ(account.MaxAppKey(), "max-key");
    EXPECT_EQ(UIManager::Instance->object().GetBelow<AccountPopup>(), nullptr);
    EXPECT_EQ(analytics.events.back(), "AgainGame");
}

TEST_F(StartUp, AReturningPlayerWithoutATokenLogsInAgain) {
    SaveLogin();
    // No token at all makes the start-up log in first, so the strategy request carries the new
    // one. An empty token behaves differently, as a later test shows.
    account.SetAccessToken(std::nullopt);
    Launch();
    EXPECT_EQ(remote.requests("/st").at(0).headers.at("access_token"), kToken);
}

TEST_F(StartUp, WithNoServerTheGameStartsWithEarningOff) {
    ServerSettings::Current().baseUrl = "http://127.0.0.1:1";
    Launch();
    ExpectStartWithoutLogin();
    EXPECT_THAT(calls, IsEmpty());
    // This event stands for an answer that could not be used; here there was no answer.
    EXPECT_THAT(analytics.events, Not(Contains("ServerLoginFail")));
}

TEST_F(StartUp, AServerThatNeverAnswersCostsAMinute) {
    remote.On("/user/login", Answer{.manner = Answer::Manner::Silent});
    Web::RunFreely();
    Launch();
    RunSeconds(58.5);
    // The loader still waits after 58.5 seconds and has given up one second later.
    EXPECT_FALSE(manager->isStartGame);
    RunSeconds(1);
    ExpectStartWithoutLogin();
}

TEST_F(StartUp, NoBadLoginAnswerHoldsTheLoaderOrTouchesTheAccount) {
    std::vector<Answer> answers = BadAnswers();
    // Without an accessToken the answer counts as failed, and its 5 coins must not replace the 42
    // set below.
    answers.push_back(Good(R"({"udCoin":5})"));
    // The JSON escapes become a real line break, which cannot stand in a header value. The whole
    // answer is refused, coins included.
    answers.push_back(Good(R"({"udCoin":5,"accessToken":"a\r\nEvil: 1"})"));
    account.SetUdCoin(42);
    for (const Answer& answer : answers) {
        SCOPED_TRACE(answer.body.substr(0, 80));
        // The round before has set the flag; left alone, it would make the next check pass without
        // a start.
        manager->isStartGame = false;
        remote.On("/user/login", answer);
        Launch();
        ExpectStartWithoutLogin();
        EXPECT_EQ(account.udCoin(), 42);
        EXPECT_FALSE(account.access_token());
    }
    EXPECT_THAT(analytics.events, Contains("ServerLoginFail"));
}

TEST_F(StartUp, NoBadLaterAnswerStopsItOrTouchesTheAccount) {
    SaveLogin();
    account.SetLoginRecordStrategy(true);
    // The whole account as text, so that a change to any saved field shows up in the comparison
    // below.
    const std::string before = ToJson(account.Data());
    std::vector<Answer> answers = BadAnswers();
    // One body serves the three paths: a number stands where the providers belong, and a number
    // where a product belongs.
    answers.push_back(Good(R"({"earningSwitch":0,"paymentProviders":3,"products":[1]})"));
    for (const Answer& answer : answers) {
        SCOPED_TRACE(answer.body.substr(0, 80));
        calls.clear();
        // Filled beforehand, so the check below proves that a bad answer clears the list and not
        // merely that it was empty from the start.
        manager->productDataList.emplace();
        for (const char* path : {"/st", "/withdrawal/info", "/common/productReferral/get"}) remote.On(path, answer);
        Launch();
        // The "withdrawal" entry of a good start is absent, as its answer was refused.
        EXPECT_THAT(calls, ElementsAre("box true", "start ads"));
        EXPECT_FALSE(manager->withdrawalInfoResponseData || manager->productDataList);
        EXPECT_EQ(ToJson(account.Data()), before);
    }
}

TEST_F(StartUp, AFloodOfProductsIsNoAnswer) {
    std::string flood = R"({"products":[{})";
    // One product before the loop and a million in it make 1,000,001 entries. Such an answer is
    // refused whole, not cut to a shorter list.
    for (int i = 0; i < 1'000'000; ++i) flood += ",{}";
    remote.On("/common/productReferral/get", Good(flood + "]}"));
    Launch();
    EXPECT_FALSE(manager->productDataList);
}

TEST_F(StartUp, AFirstLoginWhoseStrategyFailsGoesOnWithoutOne) {
    remote.On("/st", Answer{.status = 502});
    Launch();
    EXPECT_TRUE(manager->isStartGame && account.IsLogin());
    // There is no saved strategy to fall back on, so earning stays off, but the login counts and
    // the ads still start.
    EXPECT_FALSE(manager->earningSwitch || manager->isDsaSw || account.aDStrategyResponseData());
    EXPECT_THAT(calls, ElementsAre("money", "start ads", "withdrawal"));
    EXPECT_THAT(analytics.events, Not(Contains("ServerSt")));
}

TEST_F(StartUp, AnErrorOnTheWayCountsAsAFailedLogin) {
    // Throws in the middle of the start-up, after the server has accepted the login. The error
    // must end as a failed login and not leave the loader waiting.
    struct BrokenAds : AdsPort {
        void Init() override { throw std::runtime_error("broken"); }
    };
    AdsPort::Install<BrokenAds>();
    // Tells the fixture that one error belongs to this test.
    expectedErrors = 1;
    Launch();
    ExpectStartWithoutLogin();
    EXPECT_FALSE(manager->isDsaSw);
}

TEST_F(StartUp, AForbiddenPlayerIsToldAndCanOnlyQuit) {
    remote.On("/user/login", Refusal("4100", "Banned"));
    Launch();
    ExpectStartWithoutLogin();
    EXPECT_TRUE(manager->isPauseGame);
    EXPECT_EQ(manager->st, 888);
    EXPECT_THAT(Toasts(), ElementsAre("Banned"));
    // Closing the window is what asks the application to quit; the test checks the request for it.
    canvas->GetBelow<UIPopProhibit>()->Close();
    EXPECT_TRUE(Application::quitRequested());
}

TEST_F(StartUp, AnEmulatorEarnsNothingEvenWithTheTestStrategy) {
    // Turns earning off, both in the manager and in the saved strategy, whatever else the strategy
    // holds.
    device.emulator = true;
    // The key and ids set here take the place of those from the server. Lists not filled in stay
    // without a value, which differs from an empty list.
    config.Test = true;
    config.maxKey = "test-key";
    config.maxOpenAd = {"open"};
    config.maxInterAd = {"inter"};
    config.toponReward = {"topon-reward"};
    Launch();
    EXPECT_FALSE(manager->earningSwitch);
    EXPECT_TRUE(manager->isDsaSw);
    EXPECT_EQ(account.MaxAppKey(), "test-key");
    EXPECT_THAT(account.adConf().MAX_ID.SPLASH, ElementsAre("open"));
    EXPECT_THAT(account.adConf().MAX_ID.INTERSTITIAL.value_or(AdIds::List{}), ElementsAre("inter"));
    EXPECT_THAT(account.adConf().TOPON_ID.REWARDED_VIDEO.value_or(AdIds::List{}), ElementsAre("topon-reward"));
    EXPECT_FALSE(account.adConf().MAX_ID.REWARDED_VIDEO || account.adConf().TOPON_ID.INTERSTITIAL) << "left empty";
    EXPECT_EQ(Stored()["aDStrategyResponseData"]["data"]["earningSwitch"], 0);
}

TEST_F(StartUp, ExpiredAnswersAndTheCallsThatWaitShareOneReLogin) {
    Launch();
    remote.On("/user/login", Good(R"({"accessToken":"second","udCoin":1})"));
    const PublicResponseData expired{.code = "4001"};
    // The three expired answers are refused while the re-login they ask for is still under way,
    // and the two calls below wait for that same login.
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(manager->HandlePublicResponse(&expired, true));
    manager->GetWithdrawalInfo();
    manager->GetWithdrawalInfo();
    Settle();
    // One login from the launch and one shared re-login. The withdrawals are counted likewise: one
    // from the launch and the two that waited.
    EXPECT_THAT(remote.requests("/user/login"), SizeIs(1 + 1));
    EXPECT_FALSE(remote.requests("/user/login").back().headers.contains("access_token"));
    EXPECT_THAT(remote.requests("/withdrawal/info"), SizeIs(1 + 2));
    EXPECT_EQ(remote.requests("/withdrawal/info").back().headers.at("access_token"), "second");
    // The re-login's answer holds 1 coin, but just its token is taken.
    EXPECT_EQ(account.udCoin(), 100);
}

TEST_F(StartUp, AReturningPlayersExpiredTokenIsReplacedOnTheWay) {
    SaveLogin();
    remote.On("/st", Refusal("4001"));
    Launch();
    EXPECT_EQ(remote.requests("/st").at(0).headers.at("access_token"), "saved-token");
    // The refusal of the strategy leads to a login before the next request, which already carries
    // the new token.
    EXPECT_EQ(remote.requests("/withdrawal/info").at(0).headers.at("access_token"), kToken);
    EXPECT_EQ(Stored()["access_token"], kToken);
    EXPECT_TRUE(manager->earningSwitch) << "the saved strategy stays";
}

TEST_F(StartUp, AnUnansweredReLoginIsOneLoginAndEachLaterCallThatNeedsATokenStartsOne) {
    SaveLogin();
    remote.On("/st", Refusal("4001"));
    // With this status a login is sent four times before it is given up, so two logins make 2 * 4
    // = 8 requests.
    remote.On("/user/login", Answer{.status = 503});
    Launch();
    // One for the expired strategy, which the withdrawals wait for, and one for the products.
    EXPECT_THAT(remote.requests("/user/login"), SizeIs(2 * 4));
    // Without a token these are not sent at all, yet the start-up still gets as far as AgainGame.
    EXPECT_THAT(remote.requests("/withdrawal/info"), IsEmpty());
    EXPECT_THAT(analytics.events, Contains("AgainGame"));

    remote.On("/user/login", Good(R"({"accessToken":"second"})"));
    manager->GetWithdrawalInfo();
    Settle();
    EXPECT_THAT(remote.requests("/user/login"), SizeIs(2 * 4 + 1));
    EXPECT_EQ(remote.requests("/withdrawal/info").at(0).headers.at("access_token"), "second");
}

TEST_F(StartUp, AnEmptySavedTokenLetsCallsThroughWithoutAHeader) {
    SaveLogin();
    // An empty token counts as present: no login is started, and the calls go out without the
    // header.
    account.SetAccessToken("");
    Launch();
    EXPECT_THAT(remote.requests("/user/login"), IsEmpty());
    EXPECT_FALSE(remote.requests("/st").at(0).headers.contains("access_token"));
    EXPECT_THAT(remote.requests("/withdrawal/info"), SizeIs(1));
}

TEST_F(StartUp, TheLogHoldsNoSecret) {
    // Has to exist before the launch, whose lines it collects.
    const LogCapture log;
    device.model = "plain-model";
    Launch();
    // Proves that the key's field was logged in masked form. Without this line the checks below
    // would also pass on an empty log.
    EXPECT_TRUE(log.Contains(R"("maxAppKey":"***")"));
    for (const char* secret : {kToken, kAesKey, kSignConstant, "max-key", "topon-key", "plain-model"}) {
        EXPECT_FALSE(log.Contains(secret)) << secret;
    }
}

}  // namespace
}  // namespace server
