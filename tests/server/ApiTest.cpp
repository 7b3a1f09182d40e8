/*
 * Sends the game's server calls to a local test server and checks what goes over the wire and what
 * the caller gets back. Each test sets the answers for the paths it needs, starts a call, and runs
 * frames until its task is done. It then looks at the recorded requests, the result and the log.
 * The cases cover encryption, retries, withdrawals of unknown outcome, token handling and amount
 * limits. The shorter tests at the end check the offline stub, the text cipher and small helpers.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/core/Clock.h"
#include "engine/crypto/Crypto.h"
#include "engine/json/Json.h"
#include "platform/Device.h"
#include "server/api/BaseHttpHandle.h"
#include "server/api/HttpRequest.h"
#include "server/config/ServerSettings.h"
#include "server/device/DateTimeExtend.h"
#include "tests/server/support/ServerFixture.h"

namespace server {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::SizeIs;
using namespace engine::test;

class Api : public ServerFixture {
protected:
    // Calls wait for a token while there is none, so one is set before each test.
    Api() { account.SetAccessToken(kToken); }

    template <class T>
    static T Await(const Task<T>& task) {
        // The tasks advance only while frames run, so a blocking wait would never finish.
        EXPECT_TRUE(RunUntil([&] { return task.done(); }));
        // Rethrows what the task threw, which the test of the IP information relies on.
        return task.Result();
    }

    IHttpWrapper& api = HttpHandleManager::I();
};

TEST_F(Api, ARequestCarriesTheStampedDeviceRecord) {
    struct DeviceWithoutId : Device {
        // An empty id, as opposed to a missing one, must also be sent as "none".
        std::optional<std::string> AdvertisingId() override { return ""; }
    };
    Device::Install<DeviceWithoutId>();
    device.emulator = true;
    // Set to show that it does not reach the server: the record sent has an empty referrer.
    device.referrer = "dropped";
    account.deviceInfo = device;
    // The manager's value is stamped into the record when the request is sent, as "st":55 below.
    manager->st = 55;
    Await(api.Strategy({.scene = "START"}));

    const auto request = remote.requests().at(0);
    EXPECT_THAT(request.target, MatchesRegex(R"(/st\?svn=1\.0\.0&bundle=org\.example\.game&info=[A-Za-z0-9_-]+)"));
    EXPECT_EQ(request.headers.at("Content-Type"), "application/json;charset=utf-8");
    EXPECT_EQ(request.headers.at("Accept"), "application/json;charset=utf-8");
    EXPECT_EQ(request.headers.at("access_token"), kToken);
    // The method is put in front so that one comparison covers both method and body. The body uses
    // standard Base64.
    EXPECT_EQ(request.method + AesEcbDecrypt(FromBase64(request.body), kAesKey),
              R"(POST{"scene":"START","ipInfo":null})");
    // Inside the address the same cipher is written in URL-safe Base64, without characters that
    // would need escaping. The field "vs" is an MD5 over bundle, game version, "vn", the "ts"
    // value and a closing constant, run together without separators, so their order matters.
    EXPECT_EQ(AesEcbDecrypt(FromBase64(request.query.at("info"), Base64Form::UrlSafe), kAesKey),
              R"({"h":0,"w":0,"dpi":0.0,"bundle":"device.bundle","vc":7,"vn":"1.2","language":"","os":"","osv":"",)"
              R"("locale":"","contype":"","androidId":"abc123","brand":"Acme","vendor":"Acme","model":"","mac":"",)"
              R"("adb":false,"root":false,"vpn":false,"mcc":"","tz":"","ifa":"none","st":55,"ts":1767225600000,)"
              R"("referrer":"","emulator":true,"channel":"","userSrc":"","ue":1,"tedid":"plum@abc123","vs":")" +
                  Md5Hex("device.bundle1.0.01.217672256000000123456789abcdef") +
                  R"(","imei":"","imeimd5":"","a11y":false,"insteller":"","op":""})");
}

TEST_F(Api, EachOperationHasItsMethodPathAndBody) {
    for (const char* path :
         {"/user/info", "/user/changeCountryList", "/withdrawal/record", "/withdrawal/order/query"}) {
        remote.On(path, Good("{}"));
    }
    // These two operations carry no payload, so null is a good answer for them.
    for (const char* path : {"/user/changeCountry", "/withdrawal/obtain"}) remote.On(path, Good("null"));
    EXPECT_TRUE(Await(api.Login()));
    EXPECT_TRUE(Await(HttpRequest::I().GetUserInfo()));
    EXPECT_TRUE(Await(api.GetChangeCountryList()));
    EXPECT_TRUE(Await(api.ChangeCountry({"ID"})));
    // The value is a float and has to be written as 12.3, not with the digits it gains when
    // widened to a double.
    EXPECT_TRUE(Await(api.Reward({.ecpm = 12.3F})).answer);
    EXPECT_TRUE(Await(api.Withdrawal({.accountNo = "9"})).answer);
    EXPECT_TRUE(Await(api.WithdrawalRecord({.status = 2})));
    EXPECT_TRUE(Await(api.WithdrawalInfo()));
    EXPECT_TRUE(Await(HttpRequest::I().WithdrawalOrderQuery({4})));
    EXPECT_TRUE(Await(api.ProductReferral()));
    // Thrown by the call itself and not by a task, so nothing is awaited and no request is
    // recorded.
    EXPECT_THROW(api.GetUserInfo(), NotImplementedError);
    EXPECT_THROW(api.WithdrawalOrderQuery(), NotImplementedError);

    const auto login = remote.requests().at(0);
    // A POST without a body still states its length and content type.
    EXPECT_EQ(login.headers.at("Content-Length"), "0");
    EXPECT_EQ(login.headers.at("Content-Type"), "application/json;charset=utf-8");

    std::vector<std::string> seen;
    for (const auto& request : remote.requests()) {
        // No device record was given to the account in this test, so the parameter is there but
        // empty.
        EXPECT_THAT(request.target, EndsWith("&info="));
        seen.push_back(request.method + " " + request.path + DeviceInfo::AesDecrypt(request.body, kAesKey));
    }
    // The order is part of the check: the ten requests must appear just as they were made above.
    EXPECT_THAT(seen,
                ElementsAre("POST /user/login", "GET /user/info", "GET /user/changeCountryList",
                            R"(POST /user/changeCountry{"countryCode":"ID"})",
                            R"(POST /reward/imp{"scene":"","ecpm":12.3,"atid":"","auid":"","pbTs":0,"peTs":0,"pDur":0,)"
                            R"("adPlatform":"","adFormat":"","adNetwork":"","userSrc":"","lastC":""})",
                            R"(POST /withdrawal/obtain{"withdrawalType":0,"accountNo":"9","email":"","fullName":"",)"
                            R"("documentType":"","documentId":"","customWithdrawalAmount":0,"paymentProviderId":0,)"
                            R"("paymentProviderItemId":0})",
                            R"(POST /withdrawal/record{"pageNum":0,"pageSize":0,"status":2})", "GET /withdrawal/info",
                            R"(POST /withdrawal/order/query{"orderId":4})", "GET /common/productReferral/get"));
}

TEST_F(Api, ARequestIsAttemptedFourTimesAndNoMore) {
    const Answer error{.status = 500};
    // Fills the info parameter, so that comparing the targets below also covers the encrypted
    // record.
    account.deviceInfo = device;
    // The first call uses up four answers and succeeds on its last attempt. The fifth answer then
    // serves all attempts of the second call.
    remote.On("/withdrawal/info", {error, error, error, Good(R"({"udCoin":3})"), error});
    EXPECT_EQ(Await(api.WithdrawalInfo())->data->udCoin, 3);
    // A repeated attempt sends the same target, stamp included, and not a newly stamped record.
    EXPECT_EQ(remote.requests().front().target, remote.requests().back().target);

    const LogCapture log;
    // With all attempts failed, the caller gets the default that it passed in.
    EXPECT_EQ(Await(HttpRequest::I().WithdrawalInfo(WithdrawalInfoResponseData{{.code = "default"}}))->code, "default");
    // Four attempts for each of the two calls.
    EXPECT_THAT(remote.requests(), SizeIs(8));
    EXPECT_THAT(log.lines(), Contains(HasSubstr("request timeOut")).Times(2));
}

TEST_F(Api, AWithdrawalThatReachedTheServerWithoutAWholeAnswerIsOfUnknownOutcomeAndNotSentAgain) {
    // So that a server which keeps quiet costs a moment, not the quarter of a minute of a real time-out.
    Web::FinishEachFrame(0.2);
    // Takes the answer by value, so the shared one stays whole.
    const auto cut = [](Answer answer) {
        answer.manner = Answer::Manner::Cut;
        return answer;
    };
    const struct {
        const char* what;
        Answer answer;
        // True where the request may have been carried out although no complete answer came back.
        // An error status or a refusal is a complete answer, so the outcome is known.
        bool unknown;
    } cases[] = {{"a hang-up after the request", {.manner = Answer::Manner::HangUp}, true},
                 {"a reset", {.manner = Answer::Manner::Reset}, true},
                 {"an answer cut short", cut(Good("{}")), true},
                 {"an answer later than the time-out", {.manner = Answer::Manner::Silent}, true},
                 {"an error status", {.status = 502}, false},
                 {"a refusal", Refusal("5000"), false}};
    for (const auto& [what, answer, unknown] : cases) {
        SCOPED_TRACE(what);
        remote.On("/withdrawal/obtain", answer);
        // The server's record grows from case to case, so only the difference counts for this one.
        const std::size_t before = remote.requests("/withdrawal/obtain").size();
        const auto outcome = Await(api.Withdrawal({}));
        EXPECT_EQ(outcome.unknown, unknown);
        // Only the refusal is passed on as an answer; for an error status the caller gets neither
        // an answer nor an unknown outcome.
        EXPECT_EQ(outcome.answer.has_value(), what == std::string_view("a refusal"));
        // One request and no more: trying again could pay out twice if the first had gone through.
        EXPECT_EQ(remote.requests("/withdrawal/obtain").size() - before, 1);
    }
    // Nothing is expected to listen on this port, so the connection fails before the request is
    // sent and the outcome is known.
    ServerSettings::Current().baseUrl = "http://127.0.0.1:1";
    EXPECT_FALSE(Await(api.Withdrawal({})).unknown) << "a request that reached no server";
}

TEST_F(Api, TheTokenIsNeverSentInTheClearOrWithALineBreak) {
    const LogCapture log;
    // A line break would end the header early, so the call fails before anything is sent.
    account.SetAccessToken("a\nb");
    EXPECT_FALSE(Await(api.WithdrawalInfo()));
    EXPECT_THAT(remote.requests(), IsEmpty());

    // An empty token is no obstacle: the request goes out without the header.
    account.SetAccessToken("");
    EXPECT_TRUE(Await(api.WithdrawalInfo()));
    EXPECT_FALSE(remote.requests().at(0).headers.contains("access_token"));

    ServerSettings::Current().baseUrl = "http://game.example.org";
    // Plain http to a host other than the local machine is refused even though the token is empty
    // by now.
    EXPECT_FALSE(Await(api.WithdrawalInfo()));
    EXPECT_TRUE(log.Contains("Plain http"));
}

TEST_F(Api, ARedirectToAnotherHostGoesWithoutTheToken) {
    LoopbackServer other;
    other.On("/moved", Good("{}"));
    // Status 307 has the client repeat the same request at the new address, so its headers would
    // go along unless the token is taken out.
    remote.On("/withdrawal/info", Answer{.status = 307, .location = other.address() + "/moved"});
    EXPECT_TRUE(Await(api.WithdrawalInfo()));
    EXPECT_FALSE(other.requests().at(0).headers.contains("access_token"));
}

TEST_F(Api, ForTheCashScreensABadAnswerIsNoAnswer) {
    const std::vector<Answer> answers = BadAnswers();
    for (const Answer& answer : answers) {
        SCOPED_TRACE(answer.body.substr(0, 80));
        for (const char* path :
             {"/user/changeCountryList", "/user/changeCountry", "/withdrawal/obtain", "/withdrawal/record"}) {
            remote.On(path, answer);
        }
        // Recognised by its address in the vector, so the loop must go by reference. This last
        // answer lacks nothing but its payload, which is enough for the two operations that have
        // none.
        const bool lacksOnlyPayload = &answer == &answers.back();
        EXPECT_FALSE(Await(api.GetChangeCountryList()) || Await(api.WithdrawalRecord({})));
        EXPECT_EQ(Await(api.ChangeCountry({})).has_value(), lacksOnlyPayload);
        EXPECT_EQ(Await(api.Withdrawal({})).answer.has_value(), lacksOnlyPayload);
    }
}

// The accepted range is 0 to 16777216, which is 2 to the power of 24, the point up to which a
// float holds every whole number.
TEST_F(Api, AnAmountThatTheGameCannotHoldMakesABadAnswer) {
    // A claim's numbers come as texts, the others as numbers.
    const struct {
        const char* path;
        // Also the path that the log must name, with indexes, which is why nested fields are
        // written out in full.
        const char* field;
        // Whether the value is sent in quotes.
        bool text;
    } fields[] = {{"/reward/imp", "udCoin", true},
                  {"/reward/imp", "udAmount", true},
                  {"/reward/imp", "rewardCoin", true},
                  {"/reward/imp", "rewardAmount", true},
                  {"/user/login", "udCoin", false},
                  {"/user/login", "udAmount", false},
                  {"/withdrawal/info", "udCoin", false},
                  {"/withdrawal/info", "udAmount", false},
                  {"/withdrawal/info", "udAvailableAmount", false},
                  {"/withdrawal/info", "udPendingAmount", false},
                  {"/withdrawal/info", "paymentProviders[0].items[0].amount", false},
                  {"/withdrawal/info", "paymentProviders[0].items[0].coin", false},
                  {"/withdrawal/record", "record[0].amount", false}};
    const auto ask = [this](std::string_view path) {
        if (path == "/reward/imp") return Await(api.Reward({})).answer.has_value();
        if (path == "/user/login") return Await(api.Login()).has_value();
        if (path == "/withdrawal/info") return Await(api.WithdrawalInfo()).has_value();
        return Await(api.WithdrawalRecord({})).has_value();
    };
    const auto payload = [](std::string_view field, const std::string& value) {
        if (field.starts_with("paymentProviders")) {
            // Keeps what follows the last dot: "paymentProviders[0].items[0].coin" gives "coin".
            const std::string name(field.substr(field.rfind('.') + 1));
            // Doubled braces stand for single ones in fmt, so the result reads like
            // {"paymentProviders":[{"items":[{"coin":-500}]}]}.
            return fmt::format(R"({{"paymentProviders":[{{"items":[{{"{}":{}}}]}}]}})", name, value);
        }
        if (field.starts_with("record")) return fmt::format(R"({{"record":[{{"amount":{}}}]}})", value);
        // The token is there for the login answer, so that the amount is the only thing wrong with
        // it.
        return fmt::format(R"({{"accessToken":"t","{}":{}}})", field, value);
    };
    for (const auto& [path, field, text] : fields) {
        // 16777218 is the next float above the limit, since 16777217 would round back to 16777216.
        // 1e30 still fits a float, while 1e39 is beyond its range.
        for (const std::string value : {"-500", "-0.1", "16777218", "1e30", "1e39"}) {
            // The ending matches both "udCoin" and "coin", so this one value is left out for coins
            // sent as numbers.
            if (!text && value == "1e39" && std::string_view(field).ends_with("oin")) continue;
            SCOPED_TRACE(fmt::format("{} {} {}", path, field, value));
            remote.On(path, Good(payload(field, text ? '"' + value + '"' : value)));
            const LogCapture log;
            EXPECT_FALSE(ask(path));
            // The refusal has to name the field, so that a bad answer can be traced from the log.
            EXPECT_TRUE(log.Contains(fmt::format("data.{}", field)));
        }
        for (const std::string value : {"0", "16777216"}) {
            SCOPED_TRACE(fmt::format("{} {} {}", path, field, value));
            remote.On(path, Good(payload(field, text ? '"' + value + '"' : value)));
            EXPECT_TRUE(ask(path)) << "the bounds themselves are amounts";
        }
    }
}

TEST_F(Api, YearsOfWithdrawalsStillFitOneAnswer) {
    // Default records are enough, as only the number that comes through is compared.
    const WithdrawalRecordListData years{std::vector<WithdrawalRecordData>(10'000)};
    remote.On("/withdrawal/record", Good(ToJson(years)));
    EXPECT_EQ(Await(api.WithdrawalRecord({})).value().data->record.size(), years.record.size());
}

TEST_F(Api, AnUnreadableAnswerIsLoggedWithItsPath) {
    const LogCapture log;
    remote.On("/withdrawal/info", Good(R"({"udCoin":"many"})"));
    EXPECT_FALSE(Await(api.WithdrawalInfo()));
    // Both the path and the field must be on the same line, since the pattern joins them.
    EXPECT_THAT(log.lines(), Contains(testing::ContainsRegex("/withdrawal/info cannot be read.*data.udCoin")));
}

TEST_F(Api, AnAnswerThatDoesNotDecryptIsJudgedByItsOwnText) {
    const LogCapture log;
    // Sent unencrypted and with a token inside: the log may name the path but must not repeat the
    // text.
    remote.On("/withdrawal/info", Answer{.body = R"({"code":"2000","data":{"accessToken":"plain-token"}})"});
    remote.On("/withdrawal/record", Answer{.body = R"({"code":"2000","msg":"plainly harmless"})"});
    EXPECT_FALSE(Await(api.WithdrawalInfo()));
    EXPECT_FALSE(Await(api.WithdrawalRecord({})));
    ASSERT_TRUE(log.Contains("/withdrawal/info"));
    EXPECT_FALSE(log.Contains("plain-token"));
    EXPECT_TRUE(log.Contains("plainly harmless")) << "a plain answer without a secret is shown";
}

TEST_F(Api, ACallWaitsForATokenAsLongAsTheReLoginTakesAndNoLonger) {
    // Login and call each take 130, so together they need 260, which is why the wait below is
    // allowed 300.
    Web::AddLatency([] { return 130.0; });
    // Drops the token and logs in again, so the next call has to wait for the new one.
    manager->ResetLogin();
    const auto late = api.WithdrawalInfo();
    EXPECT_TRUE(RunUntil([&] { return late.done(); }, 300));
    EXPECT_TRUE(late.Result()) << "sent once the late login brought a token";

    // Frames that do not wait for the network, so that each attempt times out in game time.
    Web::RunFreely();
    Web::AddLatency([] { return 0.0; });
    remote.On("/user/login", Answer{.manner = Answer::Manner::Silent});
    manager->ResetLogin();
    const auto unanswered = api.WithdrawalInfo();
    // The login makes four attempts of 15 seconds each, 60 in all, so after 59 the call must still
    // be waiting.
    RunSeconds(59);
    EXPECT_FALSE(unanswered.done());
    EXPECT_FALSE(Await(unanswered));
    // The one request is from the first half; the call whose login failed was never sent.
    EXPECT_THAT(remote.requests("/withdrawal/info"), SizeIs(1));
}

TEST_F(Api, IpInformationIsPlainAndAskedAgainOnlyIfEmpty) {
    ServerSettings::Current().ipInfoUrl = remote.address() + "/ip";
    // The first call meets an empty answer, asks again and gets the city. The second fails at once
    // on status 500, which makes three requests. The third sees only empty answers and gives up
    // after four attempts.
    remote.On("/ip", {Answer{}, Answer{.body = R"({"city":"Recife"})"}, Answer{.status = 500}, Answer{}});
    EXPECT_EQ(Await(api.IpInfo())->data->city, "Recife");
    expectedErrors = 1;  // No coroutine awaits it here, so the loop reports it too.
    EXPECT_THROW(Await(api.IpInfo()), std::runtime_error);
    EXPECT_FALSE(Await(api.IpInfo()));
    EXPECT_THAT(remote.requests(), SizeIs(3 + 4));
    // This goes to a different service, so the account's token must not go with it.
    EXPECT_FALSE(remote.requests().at(0).headers.contains("access_token"));
}

TEST_F(Api, TheOfflineStubAnswersAFrameLater) {
    IHttpWrapper& stub = BaseHttpHandle::I();
    const auto login = stub.Login();
    // The stub must not answer within the call itself, so that callers meet the same delayed
    // completion as with the real server.
    EXPECT_FALSE(login.done());
    RunFrames();
    EXPECT_EQ(login.Result()->data->accessToken, "580247316");
    EXPECT_THAT(Await(stub.GetChangeCountryList())->data->detail, SizeIs(3));
    EXPECT_EQ(Await(stub.ChangeCountry({}))->notice.msg, "成功");
    EXPECT_EQ(Await(stub.Reward({})).answer->data->rewardCoin, "100");
    EXPECT_EQ(Await(stub.Withdrawal({})).answer->code, "2000");
    EXPECT_EQ(Await(stub.WithdrawalRecord({}))->data->record.at(2).commissionCoin, 1);
    EXPECT_EQ(Await(stub.Strategy({}))->data->earningSwitch, 1);
    EXPECT_THROW(stub.IpInfo(), NotImplementedError);
    EXPECT_THROW(stub.ProductReferral(), NotImplementedError);

    // The stub varies the number of items between calls; a set over 30 calls shows that both
    // counts occur and no other.
    std::set<std::size_t> itemCounts;
    for (int i = 0; i < 30; ++i)
        itemCounts.insert(Await(stub.WithdrawalInfo())->data->paymentProviders[0].items.size());
    EXPECT_THAT(itemCounts, ElementsAre(6, 7));
}

TEST(TextCipher, HandlesEmptyTextsAndBothForms) {
    constexpr const char* kKey = "Vq3TnEw7FsaXm2JdKpYcHb==";
    const std::string urlSafe = DeviceInfo::AesEncrypt(R"({"scene":"START"})", kKey, true);
    // The 17 characters fill two cipher blocks, 32 bytes, which make 43 Base64 characters once the
    // padding is dropped.
    EXPECT_EQ(urlSafe, "VGJ3W5ppDgp8dRY2B-3nES4ZDyiYhgKBvwARAVEB65E");
    // The text contains a "-", which standard Base64 does not know, so it has to go through
    // UrlDecode first.
    EXPECT_THROW(DeviceInfo::AesDecrypt(urlSafe, kKey), CryptoError);
    EXPECT_EQ(DeviceInfo::AesDecrypt(*DeviceInfo::UrlDecode(urlSafe), kKey), R"({"scene":"START"})");
    // An empty text or an empty key gives an empty result instead of an error.
    EXPECT_EQ(DeviceInfo::AesEncrypt("", kKey, false) + DeviceInfo::AesEncrypt("text", "", false), "");
    EXPECT_EQ(DeviceInfo::UrlEncode("ab"), "YWI");
    // Both return no value for an empty text, as opposed to an empty one.
    EXPECT_FALSE(DeviceInfo::UrlEncode("") || DeviceInfo::UrlDecode(""));
    EXPECT_EQ(HttpRequest::GetMD5_32(""), "d41d8cd98f00b204e9800998ecf8427e");
}

TEST(DNGameManager, MeasuresAPath) {
    const std::vector<Vector3> path = {{0, 0, 0}, {3, 4, 0}, {3, 4, 12}};
    // The two legs are 5, from 3 and 4, and 12 along the last axis.
    EXPECT_EQ(DNGameManager::CalculateTotalLength(path), 17);
    EXPECT_EQ(DNGameManager::CalculateTotalLength({}), 0);
}

TEST(DNGameManager, HasAnIdAndALogLineForAnyDevice) {
    EXPECT_EQ(DNGameManager::GetAdvertisingId(), "DEFAULT");
    EXPECT_THAT(DNGameManager::getGUID(), MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));

    const LogCapture log;
    DNGameManager::LogData("type", "address", "[1]");
    Http::LogData("type", "address", true);
    EXPECT_THAT(log.lines(),
                ElementsAre(R"("type": {"url":"address","data":[1]})", R"("type": {"url":"address","data":True})"));
}

TEST(DateTimeExtend, ConvertsLocalTimeAndRoundsHalvesToEven) {
    using namespace std::chrono_literals;
    Clock::UseVirtualWallClock(1'000'000'000'000, -90);
    // The clock stands at 01:46:40 UTC; an offset of -90 minutes makes it 00:16:40 local time.
    EXPECT_EQ(DateTimeExtend::ToText(DateTimeExtend::Now()), "2001-09-09 00:16:40.000");
    EXPECT_EQ(DateTimeExtend::ConvertToUtc_13(DateTimeExtend::Now()), 1'000'000'000'000);
    // 2500 microseconds are 2.5 milliseconds, which go to the even neighbour 2; rounding halves up
    // would give 3.
    EXPECT_EQ(DateTimeExtend::ConvertToUtc_13(DateTimeExtend::UtcTime(2500us)), 2);
}

}  // namespace
}  // namespace server
