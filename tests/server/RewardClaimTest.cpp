#include "engine/culture/Culture.h"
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
    RewardClaim() {
        Launch();
        calls.clear();
    }

    void Claim() {
        calls.clear();
        manager->GetAdReward();
        EXPECT_TRUE(Loading());
        Settle();
        EXPECT_FALSE(Loading());
    }
    bool Loading() const { return static_cast<bool>(canvas->GetBelow<UIAdLoadingTip>()); }
};

TEST_F(RewardClaim, AGrantIsSavedAtOnceAndAnsweredWhenThePopupCloses) {
    Culture::SetCurrent("pt-BR");
    manager->rewardRequestData = {.atid = "request-1"};
    Claim();
    EXPECT_THAT(calls, ElementsAre("request true 1420", "open red bag", "box true"));
    EXPECT_THAT(Preferences::GetText("DNDNDataSave"), HasSubstr(R"("udCoin":1520,"udAmount":3.75)"));
    EXPECT_EQ(Posted("/st").back()["scene"], "REWARD");

    manager->isDoubleBtnAd = true;
    Claim();
    EXPECT_FALSE(manager->isDoubleBtnAd);
    redBag->TrySetResult();
    EXPECT_THAT(calls, ElementsAre("request true 1420", "box true", "game true", "game true"));

    const auto claims = Posted("/reward/imp");
    EXPECT_EQ(claims.at(0)["atid"], "request-1");
    EXPECT_EQ(claims.at(0)["scene"], "COMMON");
    EXPECT_EQ(claims.at(1)["scene"], "DOUBLE");
}

TEST_F(RewardClaim, WithEarningOffItOnlyAnswersYes) {
    account.SetADStrategyResponseData(std::nullopt);
    manager->GetAdReward();
    EXPECT_FALSE(Loading());
    Settle();
    EXPECT_THAT(calls, ElementsAre("game true"));
    EXPECT_THAT(remote.requests("/reward/imp"), IsEmpty());
}

TEST_F(RewardClaim, EveryFailureTellsWhoeverWaits) {
    std::vector<Answer> answers = BadAnswers();
    answers.insert(answers.end(),
                   {Answer{.status = 500}, Good(R"({"udCoin":1})"),
                    Good(R"({"udCoin":"-500","udAmount":"-3.5","rewardAmount":"-0.1"})"), Refusal("5000", "Too fast")});
    for (const Answer& answer : answers) {
        SCOPED_TRACE(answer.body.substr(0, 80));
        remote.On("/reward/imp", answer);
        Claim();
        EXPECT_THAT(calls, ElementsAre("game false", "request false -"));
        EXPECT_EQ(account.udCoin(), 100);
    }
    EXPECT_THAT(Toasts(), ElementsAre("Too fast"));
}

TEST_F(RewardClaim, EachBalanceThatIsANumberIsTakenWhateverTheCode) {
    remote.On("/reward/imp", {Encrypted(R"({"code":"5000","data":{"udCoin":"7","udAmount":"NaN"}})"),
                              Good(R"({"udCoin":"lots","udAmount":"2.5"})")});
    Claim();
    EXPECT_EQ(std::pair(account.udCoin(), account.udAmount()), std::pair(7, 0.5F));
    Claim();
    EXPECT_EQ(std::pair(account.udCoin(), account.udAmount()), std::pair(7, 2.5F));
}

TEST_F(RewardClaim, ARefusedReLoginEndsAndTheNextClaimStartsAnotherUntilTheServerIsBack) {
    remote.On("/reward/imp", [](const LoopbackServer::Request& request) {
        const auto token = request.headers.find("access_token");
        return token != request.headers.end() && token->second == "second" ? Good(R"({"rewardCoin":"5"})")
                                                                           : Refusal("4001");
    });
    remote.On("/user/login",
              {Refusal("5000", "try later"), Refusal("5000", "try later"), Good(R"({"accessToken":"second"})")});
    const std::size_t logins = remote.requests("/user/login").size();
    const auto expect = [&](std::size_t newLogins, std::size_t claims, const std::vector<std::string>& answers) {
        EXPECT_EQ(remote.requests("/user/login").size() - logins, newLogins);
        EXPECT_EQ(remote.requests("/reward/imp").size(), claims);
        EXPECT_EQ(calls, answers);
    };

    Claim();
    expect(1, 1, {"game false", "request false -"});
    EXPECT_FALSE(account.access_token());
    Claim();
    expect(2, 1, {"game false", "request false -"});
    Claim();
    expect(3, 2, {"request true 5", "open red bag", "box true"});
}

TEST_F(RewardClaim, AKeyThatComesLateStartsItsNetwork) {
    remote.On("/st", {Strategy("", ""), Strategy("max-2", "topon-2")});
    Claim();
    Claim();
    EXPECT_THAT(calls, ElementsAre("request true 1420", "start MAX", "start TopOn", "box true"));
    EXPECT_FALSE(canvas->GetBelow<UIRestartAPP>());
}

TEST_F(RewardClaim, ChangedKeysAskForOneRestartWhichSavesFirst) {
    struct NotedRestart : Restarter {
        void Restart() override { stored = Preferences::GetText("DNDNDataSave"); }
        std::string stored;
    };
    const auto& restart = Restarter::Install<NotedRestart>();
    account.SetLoginRecordStrategy(true);
    remote.On("/st", Strategy("max-2", "topon-2"));
    Claim();
    ASSERT_THAT(canvas->GetAllBelow<UIRestartAPP>(), SizeIs(1));

    canvas->GetBelow<UIRestartAPP>()->object().GetBelow<Button>()->onClick();
    RunFrames(59);
    EXPECT_FALSE(canvas->GetBelow<UIRestartAPP>());
    EXPECT_EQ(restart.stored, "");
    account.SetUdCoin(9);
    RunFrames();
    EXPECT_THAT(restart.stored, AllOf(HasSubstr("topon-2"), HasSubstr(R"("udCoin":9,)")));
}

}  // namespace
}  // namespace server
