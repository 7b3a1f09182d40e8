// Two rewarded requests that overlap: each keeps what it earned, each grant is shown, each is answered alone.
#include <atomic>

#include "ads/rules/AdConfig.h"
#include "framework/windows/UIManager.h"
#include "game/flow/GameSave.h"
#include "rewards/frb/screens/UIGameWin.h"
#include "tests/app/support/CashFixture.h"

namespace app {
namespace {

constexpr const char* kClaimsPath = "/reward/imp";
constexpr int kCoinsEach = 137;
constexpr const char* kBerryAddress = "https://example.org/berry";

int PropsOf(E_PropType type) {
    return GameSave::Instance().GetPropNumByType(type);
}

bool OffersCountedAfresh() {
    return AdConfig::Instance().PassLvNotShowADNum() == 0;
}

/// The addresses that the game has opened.
const std::vector<std::string>* opened = nullptr;

/// A screen that asks for a rewarded ad, what it keeps from its grant on, and what its yes brings; null for nothing.
struct Caller {
    const char* name;
    /// Up to the ad that it asks for.
    const char* ask;
    bool (*kept)();
    bool (*answered)();
    /// What takes it out of the way of the red bag after its ad, or after its ad has failed.
    const char* leave = "";
    const char* decline = "";
};

/// The ad's props of one kind, which are kept from the grant on and are all that the prop's yes brings.
template <E_PropType kType>
bool HasTheAdsProps() {
    return PropsOf(kType) == 3;
}

const Caller kBombs{"Bombs", "tap prop_bombBall", HasTheAdsProps<E_PropType::BombBall>,
                    HasTheAdsProps<E_PropType::BombBall>};
const Caller kRain{"Rain", "tap prop_rainBall", HasTheAdsProps<E_PropType::RainBall>,
                   HasTheAdsProps<E_PropType::RainBall>};
const Caller kEliminate{"Eliminate", "tap prop_eliminate", HasTheAdsProps<E_PropType::Eliminate>,
                        HasTheAdsProps<E_PropType::Eliminate>};
const Caller kCoinBall{"CoinBall",
                       "place 999 0 -2; until UIPopBoxAd; wait 0.5; tap UIPopBoxAd/btnAd",
                       OffersCountedAfresh,
                       [] { return !FindByPath("UIPopBoxAd"); },
                       "",
                       "until UIPopBoxAd/btnNo; tap UIPopBoxAd/btnNo; gone UIPopBoxAd; wait 0.5"};
const Caller kReferral{"Referral", "tap btnMoreGame; until UIPopProductReferral; wait 0.5; tap bigBar/btnAd",
                       OffersCountedAfresh, [] { return *opened == std::vector<std::string>{kBerryAddress}; }};
const Caller kBox{"Box", "tap box", OffersCountedAfresh, nullptr};
/// Neither earns anything but the grant, and nobody waits for either.
const Caller kChest{"Chest", "until flyRbBtn 40; wait 2; tap flyRbBtn", nullptr, nullptr};
const Caller kTestPanel{"TestPanel", "tap btnTest; wait 0.5; tap btnTestAD; wait 0.5; tap btnReward", nullptr, nullptr,
                        "tap TestADUI/btnClose; gone TestADUI"};

enum class Ends { Granted, ClosedEarly, Refused };

/// When B is asked for: A's grant shown in the red bag; A's claim still on its way (its answer comes last, or first);
/// A's bag closed.
enum class Comes { OverTheBag, DuringTheClaim, DuringBothClaims, After };

struct Overlapping {
    const char* name;
    Caller a;
    Caller b;
    Ends ends;
    Comes comes;
};

void PrintTo(const Overlapping& row, std::ostream* out) {
    *out << row.name;
}

/// A server that grants 137 coins a claim, counts them into the balance, and refuses while it is told to.
class GrantingServer : public CashFixture {
protected:
    struct Ledger {
        std::atomic<int> grants = 0;
        std::atomic<bool> refusing = false;
    };

    GrantingServer() {
        remote.On("/st", Script::Good(R"({"earningSwitch":1,"dsaSw":1,"adConf":{"maxAppKey":"m","topOnAppKey":"t",
            "topOnAppId":"id","MAX_ID":{"REWARDED_VIDEO":["mr"],"INTERSTITIAL":["mi"]},
            "TOPON_ID":{"REWARDED_VIDEO":["tr"],"INTERSTITIAL":["ti"]}}})"));
        remote.On("/common/productReferral/get",
                  Script::Good(fmt::format(R"({{"products":[{{"title":"Berry","desc":"Jam","downloadUrl":"{}",
                                           "iconUrl":"{}"}}]}})",
                                           kBerryAddress, Picture("products/berry-blocks"))));
        remote.On(kClaimsPath, [ledger = ledger_](const engine::test::LoopbackServer::Request& /*request*/) {
            if (ledger->refusing) return Script::Refusal("5000", "Refused");
            return Script::Good(fmt::format(R"({{"udCoin":"{}","udAmount":"0","rewardCoin":"{}","rewardAmount":"0.1",
                                            "currencyCode":"BRL","doubleSwitch":"f"}})",
                                            kCoinsEach * ++ledger->grants, kCoinsEach));
        });
        Serve();
    }

    void Watch(Ends ends) {
        Play(ends == Ends::ClosedEarly ? "until StandInAd; wait 1; tap StandInAd/btnClose; wait 0.6"
                                       : "until StandInAd; wait 5; tap StandInAd/btnClose; wait 0.3");
    }
    /// Collects every red bag, and says how many were collected.
    int CloseBags() {
        int bags = 0;
        for (; Shown("UIRBGainRedBag") && bags < 3; ++bags) {
            Play("until UIRBGainRedBag/btnGain; tap UIRBGainRedBag/btnGain; wait 1");
        }
        return bags;
    }

    void Launch() {
        LaunchToBoard(fmt::format(R"({{"baseUrl":"{}","DNAdConfig":{{"Debug":true}}}})", remote.address()));
    }

    std::shared_ptr<Ledger> ledger_ = std::make_shared<Ledger>();
};

class Overlap : public GrantingServer, public testing::WithParamInterface<Overlapping> {};

TEST_P(Overlap, EachRequestKeepsWhatItEarnedSeesItsGrantAndHearsOnlyItsOwnAnswer) {
    const Overlapping& row = GetParam();
    Launch();
    opened = &driver().opened();
    Play("props 0");
    // A decline of the coin ball's offer counts too, and must not bring an interstitial.
    if (row.a.kept == OffersCountedAfresh || row.b.kept == OffersCountedAfresh) {
        AdConfig::Instance().SetPassLvNotShowADNum(1);
    }
    const bool slow = row.comes == Comes::DuringTheClaim || row.comes == Comes::DuringBothClaims;
    if (slow) Play("latency 40 /reward/imp");
    Play(row.a.ask);
    Watch(Ends::Granted);
    if (row.comes == Comes::OverTheBag) Play("until UIRBGainRedBag");
    // The overlay gives up on the slow claim.
    if (slow)
        Play(row.comes == Comes::DuringTheClaim ? "wait 31; latency 0 /reward/imp" : "wait 31; latency 10 /reward/imp");
    if (row.comes == Comes::After) CloseBags();

    if (row.ends == Ends::Refused) ledger_->refusing = true;
    Play(row.b.ask);
    Watch(row.ends);
    const bool bGranted = row.ends == Ends::Granted;
    Play(row.b.leave);
    Play("wait 15");
    if (row.b.kept && row.b.kept != row.a.kept) EXPECT_EQ(row.b.kept(), bGranted);
    if (!bGranted && *row.b.decline) {
        Play(row.b.decline);
        // Every second decline in a row brings a plain interstitial.
        if (Shown("StandInAd")) Play("wait 1; tap StandInAd/btnClose; gone StandInAd");
    }
    if (row.comes != Comes::After) {
        if (row.a.kept) EXPECT_TRUE(row.a.kept()) << "from the grant on";
        EXPECT_EQ(TextAt("UIRBGainRedBag/txtGain"), ToText(kCoinsEach * (bGranted ? 2 : 1))) << "every grant is shown";
        EXPECT_EQ(OpenWindows().back(), "UIRBGainRedBag") << "above the window whose ad earned a grant";
        if (row.a.answered && row.a.answered != row.a.kept) EXPECT_FALSE(row.a.answered()) << "before the bag closes";
    }
    EXPECT_EQ(CloseBags(), row.comes == Comes::After && !bGranted ? 0 : 1);
    Play("wait 1");
    if (row.a.kept) EXPECT_TRUE(row.a.kept());
    if (row.a.answered) EXPECT_TRUE(row.a.answered());
    if (row.b.answered && (bGranted || !*row.b.decline)) EXPECT_EQ(row.b.answered(), bGranted);
    EXPECT_EQ(DNDataManager::Instance().udCoin(), kCoinsEach * ledger_->grants) << "the balance never goes back";
    EXPECT_EQ(ledger_->grants, bGranted ? 2 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, Overlap,
    testing::Values(
        Overlapping{"CoinBallOverTheBombsBag", kBombs, kCoinBall, Ends::Granted, Comes::OverTheBag},
        Overlapping{"CoinBallOverTheReferralsBag", kReferral, kCoinBall, Ends::Granted, Comes::OverTheBag},
        Overlapping{"ClosedCoinBallOverTheRainsBag", kRain, kCoinBall, Ends::ClosedEarly, Comes::OverTheBag},
        Overlapping{"RefusedCoinBallOverTheEliminatesBag", kEliminate, kCoinBall, Ends::Refused, Comes::OverTheBag},
        Overlapping{"TestPanelOverTheCoinBallsBag", kCoinBall, kTestPanel, Ends::Granted, Comes::OverTheBag},
        Overlapping{"ClosedTestPanelOverTheCoinBallsBag", kCoinBall, kTestPanel, Ends::ClosedEarly, Comes::OverTheBag},
        Overlapping{"RefusedTestPanelOverTheBoxsBag", kBox, kTestPanel, Ends::Refused, Comes::OverTheBag},
        Overlapping{"ChestDuringTheBombsClaim", kBombs, kChest, Ends::Granted, Comes::DuringTheClaim},
        Overlapping{"ClosedChestDuringTheEliminatesClaim", kEliminate, kChest, Ends::ClosedEarly,
                    Comes::DuringBothClaims},
        Overlapping{"RainDuringTheBombsClaim", kBombs, kRain, Ends::Granted, Comes::DuringTheClaim},
        Overlapping{"CoinBallDuringTheReferralsClaim", kReferral, kCoinBall, Ends::Granted, Comes::DuringTheClaim},
        Overlapping{"RefusedRainDuringTheBombsClaim", kBombs, kRain, Ends::Refused, Comes::DuringBothClaims},
        Overlapping{"ClosedTestPanelDuringTheCoinBallsClaim", kCoinBall, kTestPanel, Ends::ClosedEarly,
                    Comes::DuringBothClaims},
        Overlapping{"RainAfterTheBombs", kBombs, kRain, Ends::Granted, Comes::After},
        Overlapping{"ClosedBombsAfterTheRain", kRain, kBombs, Ends::ClosedEarly, Comes::After}),
    testing::PrintToStringParamName());

// The level-complete window asks with a callback of its own, which only its own grant may answer.
TEST_F(GrantingServer, TheLevelCompleteWindowClosesOnItsOwnGrantOnly) {
    Launch();
    int closings = 0;
    UIManager::Instance->OpenWindow<UIGameWin>(true)->Open([&closings] { ++closings; });
    Play("latency 40 /reward/imp; wait 1.5; tap btnADGain");
    Watch(Ends::Granted);
    Play("wait 31; latency 0 /reward/imp");
    Play(kTestPanel.ask);
    Watch(Ends::Granted);
    Play(kTestPanel.leave);
    Play("until UIRBGainRedBag; wait 1");
    EXPECT_TRUE(Shown("UIGameWin")) << "the test panel's grant is not the window's";
    Play("gone UIGameWin 10; wait 3");
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(TextAt("UIRBGainRedBag/txtGain"), ToText(2 * kCoinsEach));
}

// A withdrawal goes through while a claim's answer is on its way: the answer, which tells of the balance before the
// withdrawal, comes last and must not bring the withdrawn coins back.
TEST_F(GrantingServer, AClaimAnsweredAfterAWithdrawalLeavesTheBalanceThatTheWithdrawalLeft) {
    constexpr int kStart = 5000;
    const auto withdrawn = std::make_shared<std::atomic<int>>(0);
    const auto balance = [ledger = ledger_, withdrawn] { return kStart + kCoinsEach * ledger->grants - *withdrawn; };
    remote.On(kClaimsPath, [ledger = ledger_, balance](const engine::test::LoopbackServer::Request& /*request*/) {
        ++ledger->grants;
        return Script::Good(fmt::format(R"({{"udCoin":"{}","udAmount":"0","rewardCoin":"{}","rewardAmount":"0.1",
                                        "currencyCode":"BRL","doubleSwitch":"f"}})",
                                        balance(), kCoinsEach));
    });
    remote.On(kInfoPath, [this, balance](const engine::test::LoopbackServer::Request& /*request*/) {
        WithdrawalInfoData now = info;
        now.udCoin = balance();
        return Script::Good(ToJson(now));
    });
    remote.On(kObtainPath, [withdrawn](const engine::test::LoopbackServer::Request& /*request*/) {
        *withdrawn += 1000;
        return Script::Good("{}");
    });
    Launch();
    DNDataManager::Instance().SetIsTutorial_WithDraw(true);
    Play("latency 60 /reward/imp; tap box");
    Watch(Ends::Granted);
    Play("wait 31");
    ASSERT_EQ(ledger_->grants, 1);

    Play("tap RpInfoRoot/btnWithdraw; until UIRBWithdrawCash; wait 0.5");
    Play("tap countryGroup/0; wait 0.2; tap goContent_trans/0; tap btnWithdrawCash; until UIRBWithdraw 0.1; wait 0.5");
    for (const auto& [input, text] :
         {std::pair("accountNo", "11987650001"), {"fullName", "Zuleica Quintanilha"}, {"documentId", "70431258899"}}) {
        Play(fmt::format("tap {}; type {}", input, text));
    }
    Play("tap btnSend; until UIWithdrawSuccess; wait 1");
    ASSERT_EQ(*withdrawn, 1000);
    const std::string left = ToText(kStart + kCoinsEach - 1000);
    EXPECT_EQ(DNDataManager::Instance().udCoin(), kStart + kCoinsEach - 1000);

    Play("wait 30");
    EXPECT_EQ(DNDataManager::Instance().udCoin(), kStart + kCoinsEach - 1000) << "the claim's answer is older";
    EXPECT_EQ(CloseBags(), 1) << "its grant is still shown";
    Play("wait 2; tap UIWithdrawSuccess/btnClose; gone UIWithdrawSuccess; expect UIRBWithdrawCash/rnBalanceCoin " +
         left);
    EXPECT_EQ(DNDataManager::Instance().udCoin(), kStart + kCoinsEach - 1000);
}

}  // namespace
}  // namespace app
