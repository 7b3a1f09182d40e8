// From a tap to the claim on the wire, through the real drivers, the stand-in networks and a scripted server.
#include "game/balls/FruitBall.h"
#include "game/board/LevelManager.h"
#include "game/flow/GameSave.h"
#include "server/config/ServerSettings.h"
#include "tests/app/support/CashFixture.h"

namespace app {
namespace {

constexpr const char* kClaimPath = "/reward/imp";

class AdRoad : public CashFixture {
protected:
    // Both scripts are in place before any launch. A test may call SetEarning again first, and the
    // later answer replaces this one.
    AdRoad() {
        SetEarning(true);
        Serve();
        remote.On(kClaimPath, Script::Good(R"({"udCoin":"700","udAmount":"0.7","rewardCoin":"700","rewardAmount":"0.7",
                                               "currencyCode":"BRL","doubleSwitch":"t"})"));
    }

    /// The unit ids are the network's letter and the format's: "mr" is MAX's rewarded ad. `topOnRewarded` lists TopOn's
    /// rewarded ids.
    void SetEarning(bool on, std::string_view topOnRewarded = R"("tr")") {
        // Doubled braces are literal ones to fmt, and {:d} writes the bool as 1 or 0. The rewarded
        // ids are inserted as raw JSON, so an empty string yields an empty list.
        remote.On("/st", Script::Good(fmt::format(R"({{"earningSwitch":{:d},"dsaSw":1,"adConf":{{
            "maxAppKey":"m","topOnAppKey":"t","topOnAppId":"id",
            "MAX_ID":{{"REWARDED_VIDEO":["mr"],"INTERSTITIAL":["mi"],"SPLASH":["mo"]}},
            "TOPON_ID":{{"REWARDED_VIDEO":[{}],"INTERSTITIAL":["ti"]}}}}}})",
                                                  on, topOnRewarded)));
    }
    void LaunchWith(std::string_view ads = "{}") {
        LaunchToBoard(
            fmt::format(R"({{"baseUrl":"{}","device":{{"userSrc":"shop"}},"ads":{}}})", remote.address(), ads));
    }
    // Five seconds are enough to earn the reward; closing after one second counts as too early in
    // the mishaps below. The claimed duration is checked against the same five seconds.
    void WatchToTheEnd() { Play("until StandInAd; wait 5; tap StandInAd/btnClose; wait 0.2"); }
    static int Bombs() { return GameSave::Instance().GetPropNumByType(E_PropType::BombBall); }
};

// The four prices are followed by the unit id expected to win and by the platform name as the
// claim must spell it.
struct Market {
    const char* name;
    double maxRewarded, maxInterstitial, topOnRewarded, topOnInterstitial;
    const char* winner;
    const char* platform;
};

void PrintTo(const Market& market, std::ostream* out) {
    *out << market.name;
}

class AdMarket : public AdRoad, public testing::WithParamInterface<Market> {};

TEST_P(AdMarket, TheBestPriceIsShownAndClaimedOnce) {
    const Market& market = GetParam();
    LaunchWith(fmt::format(R"({{"mr":{{"price":{}}},"mi":{{"price":{}}},"tr":{{"price":{}}},"ti":{{"price":{}}}}})",
                           market.maxRewarded, market.maxInterstitial, market.topOnRewarded, market.topOnInterstitial));
    Play("tap prop_bombBall");
    WatchToTheEnd();
    // Stops with the red bag still open, so the count below shows that the props do not wait for
    // it to close.
    Play("until UIRBGainRedBag/closeBtn");
    EXPECT_EQ(Bombs(), 3) << "the props are kept from the grant on";
    // The fifteen seconds also give a repeated claim time to arrive before the claims are counted.
    Play("tap closeBtn; wait 15; expect prop_bombBall 3; expect RpInfoRoot/txtFRB 700");

    const auto claims = Posted(kClaimPath);
    ASSERT_EQ(claims.size(), 1U);
    const JsonValue& claim = claims[0];
    EXPECT_EQ(claim["auid"].AsText(), market.winner);
    EXPECT_EQ(claim["adPlatform"].AsText(), market.platform);
    EXPECT_EQ(claim["scene"].AsText(), "COMMON");
    EXPECT_EQ(claim["userSrc"].AsText(), "shop");
    // In every market the winning price is 20, so this holds for all of them, whichever network
    // reports it.
    EXPECT_NEAR(claim["ecpm"].AsNumber(), 20, 1e-4);
    EXPECT_EQ(claim["atid"].AsText().size(), 36U);
    EXPECT_EQ(claim["peTs"].AsInteger() - claim["pbTs"].AsInteger(), claim["pDur"].AsInteger());
    // The five seconds of watching in milliseconds, with room for the frames around the taps.
    EXPECT_NEAR(claim["pDur"].AsNumber(), 5000, 300);
    // MAX's unit ids begin with "m". For these the game keeps the custom data it handed over, and
    // its atid must be the one claimed.
    if (market.winner[0] == 'm') EXPECT_EQ(DNGameManager::I->maxCustomData->atid, claim["atid"].AsText());
}

// Four of the prices differ in the first three markets, so the order is plain there. The last two
// settle ties: at 20 against 20 TopOn goes before MAX, and within MAX the rewarded ad goes before
// the interstitial.
INSTANTIATE_TEST_SUITE_P(Prices, AdMarket,
                         testing::Values(Market{"MaxRewarded", 20, 19, 18, 17, "mr", "Max"},
                                         Market{"MaxInterstitial", 19, 20, 18, 17, "mi", "MAX"},
                                         Market{"TopOnInterstitial", 19, 18, 17, 20, "ti", "TopOn"},
                                         Market{"TopOnWinsATieOfNetworks", 20, 1, 20, 1, "tr", "TopOn"},
                                         Market{"RewardedWinsATieOfFormats", 20, 20, 1, 20, "mr", "Max"}),
                         testing::PrintToStringParamName());

TEST_F(AdRoad, TheSecondGrantIsClaimedAsDouble) {
    LaunchWith();
    Play("tap box");
    WatchToTheEnd();
    Play("until UIRBGainRedBag/btnAd; wait 1; tap UIRBGainRedBag/btnAd");
    WatchToTheEnd();
    // Each claim is answered with 700, so the total on show after the second is 1400.
    Play("wait 3; expect txtGain 1400");
    const auto claims = Posted(kClaimPath);
    ASSERT_EQ(claims.size(), 2U);
    EXPECT_EQ(claims[1]["scene"].AsText(), "DOUBLE");
}

TEST_F(AdRoad, TheCoinBallComesByItselfAndOpensItsOfferOnce) {
    LaunchWith();
    // Level 999 is the coin ball. The drops cycle through 0, 0.25, 0.5, 0.75 and 1 to spread the
    // fruit, and the limit of twenty ends the test if the ball does not come.
    for (int drop = 0; BoardPlayer::heldLevel() != 999; ++drop) {
        ASSERT_LT(drop, 20);
        Play(fmt::format("drop {}; wait 1", drop % 5 * 0.25));
    }
    // The ball must not turn up within the first twelve seconds.
    EXPECT_GT(driver().time(), 12);
    // Dropping the coin ball opens the offer, and the sound is counted to show that it opened
    // once.
    Play("drop 0.5; until UIPopBoxAd; wait 1");
    EXPECT_EQ(TimesPlayed("openBox"), 1);
}

TEST_F(AdRoad, WithEarningOffAnAdStillGrantsPropsButNothingIsClaimed) {
    SetEarning(false);
    LaunchWith();
    Play("tap prop_bombBall");
    // No red bag is waited for here: with earning off the props are there as soon as the ad has
    // closed.
    WatchToTheEnd();
    EXPECT_EQ(Bombs(), 3);
    // Thirty seconds of play are well beyond the time in which the coin ball appears when earning
    // is on.
    Play("play 30");
    EXPECT_EQ(TimesPlayed("prop_coinBall"), 0);
    EXPECT_THAT(Posted(kClaimPath), testing::IsEmpty());
}

TEST_F(AdRoad, AnAdHoldsTheBoardStillEvenAboveTheDangerLine) {
    LaunchWith();
    Play("place 3 0 -2.8; place 4 0.1 -1.8; wait 2; tap box; until StandInAd");
    const Ref<FruitBall> top = FruitBall::AllInPlay(*LevelManager::Instance->fruitNode).back();
    // The ball is put above the danger line at rest and marked as in play, so a running board
    // would let it fall or end the game within the two seconds that follow.
    top->object().SetPosition({0, 2.6f, 0});
    top->hasPutOnGame = true;
    top->body2d->SetVelocity({0, 0});
    Play("wait 2");
    EXPECT_FLOAT_EQ(top->object().position().y, 2.6f);
    EXPECT_FALSE(LevelManager::Instance->isGameOver);
}

TEST_F(AdRoad, TheAppOpenAdShowsOnAReturnButNotSoonAfterAnotherAd) {
    LaunchWith();
    // The first return shows the ad after a pause of five seconds. The second follows a second
    // after that ad was closed, and must show nothing.
    Play("pause; wait 5; resume; expect StandInAd App open; tap StandInAd/btnClose; wait 1; pause; resume; wait 1");
    EXPECT_FALSE(Shown("StandInAd"));
    // A minute away is long enough for the next one. App open ads are not claimed, so no post may
    // have been made.
    Play("pause; wait 60; resume; until StandInAd 0.5");
    EXPECT_THAT(Posted(kClaimPath), testing::IsEmpty());
}

// One way for an ad to go wrong. An empty afterTheTap means that the toast must follow from the
// tap itself, and no answer means that the claim finds no server.
struct Mishap {
    const char* name;
    const char* ads;
    const char* afterTheTap;
    std::optional<ServerFixture::Answer> answer;
};

void PrintTo(const Mishap& mishap, std::ostream* out) {
    *out << mishap.name;
}

class AdMishap : public AdRoad, public testing::WithParamInterface<Mishap> {};

TEST_P(AdMishap, EndsWithAToastAPlayableGameAndNoReward) {
    LaunchWith(GetParam().ads);
    if (GetParam().answer) {
        remote.On(kClaimPath, *GetParam().answer);
    } else {
        // Changed after the launch, so that the start is served normally and the claim is what
        // fails.
        ServerSettings::Current().baseUrl = "http://127.0.0.1:1";
    }
    EXPECT_THAT(ToastsOf(std::string("tap prop_bombBall;") + GetParam().afterTheTap), testing::Not(testing::IsEmpty()));
    if (std::string_view(GetParam().afterTheTap).empty()) {
        // The answer to the press leaves the button pressed in sight.
        const Rect toast = At("UIRBMsgTip").Get<RectTransform>()->screenBounds();
        EXPECT_FALSE(toast.Overlaps(At("prop_bombBall").Get<RectTransform>()->screenBounds()));
    }
    // The drop shows that the board takes input again, and the window list that neither the ad nor
    // a red bag is left open.
    Play("wait 1; drop 0.5");
    EXPECT_THAT(OpenWindows(), testing::ElementsAre("UIGameMain"));
    EXPECT_EQ(Bombs(), 0);
    EXPECT_EQ(DNDataManager::Instance().udCoin(), 0);
}

constexpr const char* kWatchIt = "until StandInAd; wait 5; tap StandInAd/btnClose; wait 0.3";
// Also scripted for mishaps that should not reach a claim: a claim made by mistake would pay 700
// coins and break the check for zero.
const ServerFixture::Answer kGrant = ServerFixture::Good(R"({"udCoin":"700"})");

// A price of 50 makes the failing unit the first choice. With no fill all four units must be
// named, since any other would be shown instead.
INSTANTIATE_TEST_SUITE_P(
    Mishaps, AdMishap,
    testing::Values(
        Mishap{
            "NoFill",
            R"({"mr":{"outcome":"no-fill"},"mi":{"outcome":"no-fill"},"tr":{"outcome":"no-fill"},"ti":{"outcome":"no-fill"}})",
            "", kGrant},
        Mishap{"MaxFailsToDisplay", R"({"mr":{"price":50,"outcome":"display-fails"}})", "", kGrant},
        Mishap{"TopOnFailsToDisplay", R"({"ti":{"price":50,"outcome":"display-fails"}})", "", kGrant},
        Mishap{"ClosedEarly", "{}", "until StandInAd; wait 1; tap StandInAd/btnClose; wait 0.5", kGrant},
        Mishap{"Refused", "{}", kWatchIt, ServerFixture::Refusal("5000", "No")},
        Mishap{"DeadServer", "{}", kWatchIt, std::nullopt}),
    testing::PrintToStringParamName());

class BrokenDearestAd : public AdRoad, public testing::WithParamInterface<const char*> {};

TEST_P(BrokenDearestAd, GivesWayToTheNextBestOnTheNextTap) {
    const std::string broken = GetParam();
    // The broken unit is the dearest at 50, so the first tap chooses it and fails. The other units
    // keep their own prices, and the best of those reads 12.00 on the second tap.
    LaunchWith(fmt::format(R"({{"{}":{{"price":50,"outcome":"display-fails"}}}})", broken));
    EXPECT_THAT(ToastsOf("tap prop_bombBall; wait 1"), testing::Not(testing::IsEmpty()));
    Play("tap prop_bombBall; until StandInAd 1");
    EXPECT_EQ(TextAt("StandInAd/txtPrice"), "12.00");
}

INSTANTIATE_TEST_SUITE_P(OfEitherNetwork, BrokenDearestAd, testing::Values("mr", "tr"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

/// How the red bag's second ad, which can only be MAX's rewarded one, fails.
struct SecondAd {
    const char* name;
    /// The settings of "mr".
    const char* maxRewarded;
    // Played right after the tap on the red bag's button; it must last long enough for the toast
    // to appear.
    const char* afterTheTap;
    // When set, the ad plays to its end and the server turns down the claim.
    bool refused;
};

/// A screen that waits for a rewarded ad, and whether it has had one.
struct Asker {
    const char* name;
    const char* ask;
    // A plain function pointer, which the lambdas below can become because they capture nothing.
    bool (*rewarded)();
    /// What it earns is kept from the grant on; the rest comes when the red bag closes.
    bool keptFromTheGrant;
};

void PrintTo(const SecondAd& second, std::ostream* out) {
    *out << second.name;
}

void PrintTo(const Asker& asker, std::ostream* out) {
    *out << asker.name;
}

using SecondAdOf = std::tuple<SecondAd, Asker>;

class FailedSecondAd : public AdRoad, public testing::WithParamInterface<SecondAdOf> {};

TEST_P(FailedSecondAd, LeavesTheFirstRewardToTheScreenThatAsked) {
    const auto& [second, asker] = GetParam();
    // Both interstitials are kept from filling, so rewarded ads are the only ones that can be
    // shown.
    LaunchWith(
        fmt::format(R"({{"mr":{},"mi":{{"outcome":"no-fill"}},"ti":{{"outcome":"no-fill"}}}})", second.maxRewarded));
    // TopOn's rewarded ad wins a tie with MAX's. The strategy that the first grant brings lets it show only once.
    SetEarning(true, "");
    Play(asker.ask);
    WatchToTheEnd();
    Play("until UIRBGainRedBag/btnAd; wait 2");
    // Scripted once the first grant is on show, so the first claim has been paid and the second is
    // refused.
    if (second.refused) remote.On(kClaimPath, Script::Refusal("5000", "No"));
    EXPECT_THAT(ToastsOf(std::string("tap UIRBGainRedBag/btnAd;") + second.afterTheTap),
                testing::Not(testing::IsEmpty()));
    // The red bag is still open here: the props are already kept, while the coin ball's offer
    // window has yet to go.
    EXPECT_EQ(asker.rewarded(), asker.keptFromTheGrant);
    // The gain stays at the first 700 instead of doubling to 1400, and closing the bag then
    // releases the waiting screen.
    Play("expect txtGain 700; until closeBtn; tap closeBtn; wait 1");
    EXPECT_TRUE(asker.rewarded());
    EXPECT_EQ(DNDataManager::Instance().udCoin(), 700);
}

// Four failures combined with two askers make eight cases.
INSTANTIATE_TEST_SUITE_P(
    Ways, FailedSecondAd,
    testing::Combine(
        testing::Values(SecondAd{"DisplayFails", R"({"outcome":"display-fails"})", "wait 0.5", false},
                        SecondAd{"NoFill", R"({"outcome":"no-fill"})", "wait 0.5", false},
                        SecondAd{"ClosedEarly", "{}", "until StandInAd; wait 1; tap StandInAd/btnClose; wait 0.6",
                                 false},
                        SecondAd{"Refused", "{}", kWatchIt, true}),
        testing::Values(Asker{"Prop", "tap prop_bombBall",
                              [] { return GameSave::Instance().GetPropNumByType(E_PropType::BombBall) == 3; }, true},
                        Asker{"CoinBall", "place 999 0 -2; until UIPopBoxAd; wait 0.5; tap UIPopBoxAd/btnAd",
                              [] { return !FindByPath("UIPopBoxAd"); }, false})),
    [](const testing::TestParamInfo<SecondAdOf>& info) {
        // Gives names such as "NoFillFromProp"; GoogleTest needs them to be unique and free of
        // spaces.
        return std::string(std::get<0>(info.param).name) + "From" + std::get<1>(info.param).name;
    });

}  // namespace
}  // namespace app
