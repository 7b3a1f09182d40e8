// What an ad earned outlasts the process: a kill after the grant, or while the claim is on its way, loses nothing and
// pays nothing twice.
#include "game/flow/GameSave.h"
#include "tests/app/support/RewardFixture.h"

namespace app {
namespace {

// The local server grants between 13 and 17 steps of 2000 coins.
constexpr int kFewestCoins = 26'000;
constexpr int kMostCoins = 34'000;

int Bombs() {
    return GameSave::Instance().GetPropNumByType(E_PropType::BombBall);
}

struct Kill {
    const char* name;
    /// From a bomb prop's ad to the moment of the kill.
    const char* before;
};

void PrintTo(const Kill& kill, std::ostream* out) {
    *out << kill.name;
}

class KilledAfterAnAd : public RewardFixture, public testing::WithParamInterface<Kill> {};

TEST_P(KilledAfterAnAd, TheNextLaunchHasTheGrantsPropsAndCoinsOnce) {
    InEarlierLaunch([this] {
        LaunchToBoard();
        Play("props 0; tap prop_bombBall");
        Play(GetParam().before);
        // As a kill does: nothing more is written.
        std::_Exit(HasFailure() ? 1 : 0);
    });
    LaunchToBoard();
    Play("wait 3");
    EXPECT_EQ(Bombs(), 3);
    EXPECT_GE(account().udCoin(), kFewestCoins);
    EXPECT_LE(account().udCoin(), kMostCoins) << "the coins of one grant";
    EXPECT_THAT(account().Data().pendingRewards, testing::IsEmpty());
    Play("wait 5");
    EXPECT_EQ(Bombs(), 3);
}

INSTANTIATE_TEST_SUITE_P(
    Moments, KilledAfterAnAd,
    testing::Values(Kill{"WithTheBagOpen", "until StandInAd; wait 5.5; tap StandInAd/btnClose; until UIRBGainRedBag"},
                    Kill{"WithTheClaimOnItsWay",
                         "latency 30 /reward/imp; until StandInAd; wait 5.5; tap StandInAd/btnClose; wait 2"}),
    testing::PrintToStringParamName());

using SlowServer = RewardFixture;

// The main screen, which saves the game as it goes, has closed for the result when the slow grant comes.
TEST_F(SlowServer, AGrantThatComesOverTheResultOfAGameIsKeptThroughAKill) {
    InEarlierLaunch([this] {
        LaunchToBoard();
        Play("props 0; latency 40 /reward/imp; tap prop_bombBall");
        Play("until StandInAd; wait 5.5; tap StandInAd/btnClose; wait 31");
        LoseGame();
        Play("until UIRBGainRedBag 20");
        std::_Exit(HasFailure() ? 1 : 0);
    });
    LaunchToBoard();
    Play("wait 3");
    EXPECT_EQ(Bombs(), 3);
    EXPECT_THAT(account().Data().pendingRewards, testing::IsEmpty());
}

TEST_F(SlowServer, AnAnswerKeepsTheDelayThatHeldWhenItsRequestWent) {
    LaunchToBoard();
    Play("latency 4 /reward/imp; latency 1; wait 2; tap box");
    Play(
        "until StandInAd; wait 5.5; tap StandInAd/btnClose; gone StandInAd; wait 0.2; latency 0 /reward/imp; wait 3.3");
    EXPECT_FALSE(Shown("UIRBGainRedBag"));
    Play("until UIRBGainRedBag 1");
}

}  // namespace
}  // namespace app
