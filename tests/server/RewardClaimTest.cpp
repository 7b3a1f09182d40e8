/*
 * Follows a reward claim from GetAdReward() through the request to /reward/imp to the payment, the
 * saved account and the answer its request gets. NotedRequest and the fixture write what happens
 * into the shared calls list, whose order the tests compare. A claim is saved as pending before it
 * is sent and dropped once the server has answered it, so ResumeClaims() can send an open one
 * again. Further tests cover an expired token, answers out of order, and ad keys that change with
 * the strategy fetched after a claim.
 */
#include "engine/crypto/Crypto.h"
#include "engine/culture/Culture.h"
#include "engine/net/Web.h"
#include "engine/store/Preferences.h"
#include "engine/ui/Button.h"
#include "framework/toasts/UIAdLoadingTip.h"
#include "platform/Restarter.h"
#include "server/windows/UIRestartAPP.h"
#include "tests/server/support/ManagerFixture.h"

namespace server {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using namespace engine::test;
using engine::test::LoopbackServer;

class RewardClaim : public ManagerFixture {
protected:
    // The launch leaves its own entries in calls; without clearing them the exact lists in the
    // tests would not match.
    RewardClaim() {
        Launch();
        calls.clear();
    }

    // Runs one claim to its end. The loading tip must be up when GetAdReward() returns and gone
    // after Settle(). Since calls is emptied first, it then holds what happened during this claim,
    // which can include the late end of an earlier one. An earning such as "props 3" is noted as
    // "paid props 3" when paid, an empty one not at all.
    void Claim(RewardRequestData claim = {}, std::string earning = {}) {
        calls.clear();
        manager->GetAdReward(std::move(claim), std::make_shared<NotedRequest>(calls, std::move(earning)));
        EXPECT_TRUE(Loading());
        Settle();
        EXPECT_FALSE(Loading());
    }
    bool Loading() const { return static_cast<bool>(canvas->GetBelow<UIAdLoadingTip>()); }
    /// The claim under way, as saved for a later launch.
    std::string Pending() const {
        // Looks at the oldest entry alone, so a later pending claim does not show here.
        const auto& pending = account.Data().pendingRewards;
        return pending.empty() ? "" : pending.front().claim.atid + " " + pending.front().earning;
    }
};

TEST_F(RewardClaim, AGrantIsPaidAndSavedAtOnceAndAnsweredWhenThePopupThatHoldsItCloses) {
    // This culture writes decimals with a comma. The amount must still be read and saved with a
    // point, as the 3.75 below shows.
    Culture::SetCurrent("pt-BR");
    Claim({.atid = "request-1"}, "props 3");
    EXPECT_THAT(calls, ElementsAre("paid props 3", "granted 1420", "red bag 1420", "box true"));
    // The new balance and the emptied pending list must stand in the same saved text; a payment
    // saved with its claim still pending would be claimed again later.
    EXPECT_THAT(Preferences::GetText("DNDNDataSave"),
                AllOf(HasSubstr(R"("udCoin":1520,"udAmount":3.75)"), HasSubstr(R"("pendingRewards":[])")));
    EXPECT_EQ(Posted("/st").back()["scene"], "REWARD");

    // The flag holds for one claim: it turns the scene into DOUBLE and is reset by the time the
    // claim has settled.
    manager->isDoubleBtnAd = true;
    Claim();
    EXPECT_FALSE(manager->isDoubleBtnAd);
    // Both claims have been waiting for this popup, so closing it gives two "end true" entries,
    // one for each request.
    redBag->TrySetResult();
    EXPECT_THAT(calls, ElementsAre("granted 1420", "red bag 1420", "box true", "end true", "end true"));

    const auto claims = Posted("/reward/imp");
    EXPECT_EQ(claims.at(0)["atid"], "request-1");
    EXPECT_EQ(claims.at(0)["scene"], "COMMON");
    EXPECT_EQ(claims.at(1)["scene"], "DOUBLE");
}

TEST_F(RewardClaim, WithEarningOffItOnlyPaysAndAnswersYes) {
    // Without a strategy there is no claim to send. GetAdReward() is called directly because
    // Claim() would insist on a loading tip.
    account.SetADStrategyResponseData(std::nullopt);
    manager->GetAdReward({}, std::make_shared<NotedRequest>(calls, "offers"));
    EXPECT_FALSE(Loading());
    Settle();
    EXPECT_THAT(calls, ElementsAre("paid offers", "end true"));
    EXPECT_THAT(remote.requests("/reward/imp"), IsEmpty());
}

TEST_F(RewardClaim, EveryFailureTellsItsRequestAndPaysNothing) {
    std::vector<Answer> answers = BadAnswers();
    // Adds to the common bad answers a server error, a grant with nothing but udCoin, negative
    // amounts and a plain refusal.
    answers.insert(answers.end(),
                   {Answer{.status = 500}, Good(R"({"udCoin":1})"),
                    Good(R"({"udCoin":"-500","udAmount":"-3.5","rewardAmount":"-0.1"})"), Refusal("5000", "Too fast")});
    for (const Answer& answer : answers) {
        SCOPED_TRACE(answer.body.substr(0, 80));
        remote.On("/reward/imp", answer);
        Claim({}, "props 3");
        EXPECT_THAT(calls, ElementsAre("end false"));
        EXPECT_EQ(account.udCoin(), 100);
    }
    // The refusal alone brings a text for the player; the other failures end without a toast.
    EXPECT_THAT(Toasts(), ElementsAre("Too fast"));
}

TEST_F(RewardClaim, AClaimStaysSavedUntilItsAnswerComes) {
    remote.On("/reward/imp", Answer{.status = 500});
    manager->GetAdReward({.atid = "request-1"}, std::make_shared<NotedRequest>(calls, "props 3"));
    EXPECT_EQ(Pending(), "request-1 props 3");
    Settle();
    EXPECT_EQ(Pending(), "request-1 props 3") << "the server may have granted it";

    // The refused request-2 is dropped at once, while request-1, which got no real answer, keeps
    // its place.
    remote.On("/reward/imp", Refusal("5000"));
    Claim({.atid = "request-2"});
    EXPECT_EQ(Pending(), "request-1 props 3") << "a refusal is final";
    remote.On("/reward/imp", Good(R"({"rewardCoin":"5"})"));
    manager->ResumeClaims();
    Settle();
    // The "end false" is left over from request-2. The resumed claim pays its saved earning and
    // notes "money", with no popup and no request to answer.
    EXPECT_THAT(calls, ElementsAre("end false", "paid props 3", "money"));
    EXPECT_EQ(Pending(), "");
    EXPECT_EQ(Posted("/reward/imp").back()["atid"], "request-1");
}

TEST_F(RewardClaim, AnAnswerThatCameButCannotBeTakenIsFinalAndNeverSentAgain) {
    // Unlike a status of 500, these are answers that arrived, though with negative or huge
    // amounts, a bare number, text cut short or a web page. Keeping such a claim would send it
    // again at a later launch.
    for (const Answer& answer :
         {Good(R"({"udCoin":"-500","udAmount":"-3.5","rewardAmount":"-0.1"})"), Good(R"({"rewardAmount":"1e30"})"),
          Good("7"), Encrypted(R"({"code":"20)"), Answer{.body = "<html>?"}}) {
        SCOPED_TRACE(answer.body.substr(0, 80));
        remote.On("/reward/imp", answer);
        Claim({.atid = "answered"}, "props 3");
        EXPECT_EQ(Pending(), "") << "the server has answered it";
    }
    // Compared after ResumeClaims() to prove that nothing was left to send.
    const std::size_t sent = remote.requests("/reward/imp").size();
    remote.On("/reward/imp", Good(R"({"rewardCoin":"5"})"));
    calls.clear();
    manager->ResumeClaims();
    Settle();
    EXPECT_THAT(calls, IsEmpty()) << "nothing is paid for a claim that was refused";
    EXPECT_EQ(remote.requests("/reward/imp").size(), sent);
    EXPECT_EQ(account.udCoin(), 100);
}

TEST_F(RewardClaim, AnOlderAnswerThatComesLastLeavesTheNewerBalance) {
    // The body arrives encrypted, so the handler decrypts it to see which claim it belongs to. The
    // older one is told a balance of 137, the newer one 274.
    remote.On("/reward/imp", [](const LoopbackServer::Request& request) {
        const std::string body = AesEcbDecrypt(FromBase64(request.body), kAesKey);
        return Good(body.find(R"("atid":"older")") != body.npos ? R"({"udCoin":"137","rewardCoin":"137"})"
                                                                : R"({"udCoin":"274","rewardCoin":"137"})");
    });
    // The older claim is sent with a delay of three seconds and the newer one a second later with
    // none, so their answers arrive in reverse order.
    Web::AddLatency([](const std::string& address) { return address.find("/reward/imp") != address.npos ? 3.0 : 0; });
    manager->GetAdReward({.atid = "older"}, std::make_shared<NotedRequest>(calls));
    RunSeconds(1);
    Web::AddLatency([] { return 0.0; });
    manager->GetAdReward({.atid = "newer"}, std::make_shared<NotedRequest>(calls));
    RunSeconds(4);
    EXPECT_THAT(calls, ElementsAre("granted 137", "red bag 137", "box true", "granted 137", "red bag 137", "box true"));
    // Both grants are announced as 137, but the late answer must not put the balance back from 274
    // to 137.
    EXPECT_EQ(account.udCoin(), 274);
    EXPECT_EQ(manager->rewardResponseData().data->udCoin, "274");
}

// One case: the answers /reward/imp gives in turn and the calls expected at the end. The number of
// answers also tells the test how many sendings to expect.
struct Expired {
    const char* name;
    std::vector<ServerFixture::Answer> answers;
    std::vector<std::string> calls;
};

// GoogleTest finds this by argument type and, through PrintToStringParamName, makes the text part
// of the test's name. A name must therefore be unique and free of spaces and punctuation.
void PrintTo(const Expired& expired, std::ostream* out) {
    *out << expired.name;
}

class ExpiredToken : public RewardClaim, public testing::WithParamInterface<Expired> {};

TEST_P(ExpiredToken, SendsTheClaimOnceMoreWithTheNewTokenAndOnlyThen) {
    remote.On("/user/login", Good(R"({"accessToken":"second"})"));
    remote.On("/reward/imp", GetParam().answers);
    Claim({.atid = "request-1"}, "props 3");
    EXPECT_EQ(calls, GetParam().calls);

    const auto requests = remote.requests("/reward/imp");
    // Two answers mean that the first was 4001 and the claim went out again; a single one, such as
    // 5000, must not cause a second sending.
    const std::size_t resent = GetParam().answers.size() > 1 ? 2 : 1;
    ASSERT_EQ(requests.size(), resent);
    EXPECT_EQ(requests.back().headers.at("access_token"), resent == 2 ? "second" : kToken);
    // Both sendings carry the same atid, so they name one claim and not two.
    for (const JsonValue& claim : Posted("/reward/imp")) EXPECT_EQ(claim["atid"], "request-1");
    EXPECT_EQ(Pending(), "") << "each has been answered";
    // This holds for ThenGranted too: its answer has a rewardCoin of 5 but no udCoin, and the
    // balance stays at 100.
    EXPECT_EQ(account.udCoin(), 100);
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, ExpiredToken,
    testing::Values(Expired{"ThenGranted",
                            {ServerFixture::Refusal("4001"), ServerFixture::Good(R"({"rewardCoin":"5"})")},
                            {"paid props 3", "granted 5", "red bag 5", "box true"}},
                    Expired{"Twice", {ServerFixture::Refusal("4001"), ServerFixture::Refusal("4001")}, {"end false"}},
                    Expired{"ThenABadAnswer",
                            {ServerFixture::Refusal("4001"), ServerFixture::Good(R"({"udCoin":"-5000"})")},
                            {"end false"}},
                    Expired{"OtherwiseFinal", {ServerFixture::Refusal("5000")}, {"end false"}}),
    testing::PrintToStringParamName());

TEST_F(RewardClaim, ARefusedReLoginEndsAndTheNextClaimStartsAnotherUntilTheServerIsBack) {
    // Accepts the token "second" and refuses a request with another token or with none.
    remote.On("/reward/imp", [](const LoopbackServer::Request& request) {
        const auto token = request.headers.find("access_token");
        return token != request.headers.end() && token->second == "second" ? Good(R"({"rewardCoin":"5"})")
                                                                           : Refusal("4001");
    });
    remote.On("/user/login",
              {Refusal("5000", "try later"), Refusal("5000", "try later"), Good(R"({"accessToken":"second"})")});
    // The launch has logged in already, so the logins are counted from here.
    const std::size_t logins = remote.requests("/user/login").size();
    const auto expect = [&](std::size_t newLogins, std::size_t claims, const std::vector<std::string>& answers) {
        EXPECT_EQ(remote.requests("/user/login").size() - logins, newLogins);
        EXPECT_EQ(remote.requests("/reward/imp").size(), claims);
        EXPECT_EQ(calls, answers);
    };

    // The second sending waits for the re-login that the refusal starts.
    Claim();
    expect(1, 1, {"end false"});
    // The refused token is dropped. The next claim therefore has to log in before it can be sent,
    // and when that fails too the count of sent claims stays at 1.
    EXPECT_FALSE(account.access_token());
    Claim();
    expect(2, 1, {"end false"});
    // The third login succeeds, and this claim becomes the second to reach the server.
    Claim();
    expect(3, 2, {"granted 5", "red bag 5", "box true"});
}

TEST_F(RewardClaim, AKeyThatComesLateStartsItsNetwork) {
    // The first claim brings empty keys and the second one real keys. Going from empty to set
    // starts both networks on the spot, with no restart window.
    remote.On("/st", {Strategy("", ""), Strategy("max-2", "topon-2")});
    Claim();
    Claim();
    EXPECT_THAT(calls, ElementsAre("granted 1420", "red bag 1420", "start MAX", "start TopOn", "box true"));
    EXPECT_FALSE(canvas->GetBelow<UIRestartAPP>());
}

TEST_F(RewardClaim, ChangedKeysAskForOneRestartWhichSavesFirst) {
    // Reads the store at the moment of the restart, so the text shows what had been saved by then.
    struct NotedRestart : Restarter {
        void Restart() override { stored = Preferences::GetText("DNDNDataSave"); }
        std::string stored;
    };
    const auto& restart = Restarter::Install<NotedRestart>();
    account.SetLoginRecordStrategy(true);
    remote.On("/st", Strategy("max-2", "topon-2"));
    Claim();
    // An ASSERT, because the code below uses the window without a check for null.
    ASSERT_THAT(canvas->GetAllBelow<UIRestartAPP>(), SizeIs(1));

    canvas->GetBelow<UIRestartAPP>()->object().GetBelow<Button>()->onClick();
    // The window closes at once, but after 59 frames the restart has not happened yet.
    RunFrames(59);
    EXPECT_FALSE(canvas->GetBelow<UIRestartAPP>());
    EXPECT_EQ(restart.stored, "");
    // Changed during the wait. Finding 9 in the stored text proves that the save comes just before
    // the restart and not with the click.
    account.SetUdCoin(9);
    RunFrames();
    EXPECT_THAT(restart.stored, AllOf(HasSubstr("topon-2"), HasSubstr(R"("udCoin":9,)")));
}

}  // namespace
}  // namespace server
