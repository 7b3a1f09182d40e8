/*
 * Drives ads from a request to the claim posted to the server, with both networks and the server
 * scripted. The parameterised fixtures run one scenario for several pairs of network and format:
 * the mediation is launched, one ad is filled and asked for, the network's events are raised by
 * hand, and then the answer, toasts and claims are compared. Claim covers a second request that
 * overlaps the first. Events go to the ad shown last, so an ad must have been shown before one is
 * raised, and Settle has to run before claims are read.
 */
#include <fmt/core.h>

#include "ads/LastClickPort.h"
#include "ads/facade/GameAd.h"
#include "foundation/i18n/I18N.h"
#include "server/analytics/ThinkingAnalyticsManager.h"
#include "tests/ads/support/AdsFixture.h"

namespace ads {
namespace {

using enum AdFormat;
using engine::test::RunSeconds;
using testing::ElementsAre;
using testing::IsEmpty;

struct Kind {
    const char* name;
    bool max;
    AdFormat format;
    // As the claim and the analytics must name it.
    const char* id;
    const char* platform;
    const char* network;
    const char* reportedFormat;
};

void PrintTo(const Kind& kind, std::ostream* out) {
    *out << kind.name;
}

// RewardedAd picks the first two entries by index, so the rewarded kinds must stay in front. The
// claim is compared as text, which makes the "Max" of rewarded ads and the "MAX" of interstitials
// matter. TopOn's rewarded id is the last of its list because its claims carry the atid of the
// latest load.
const Kind kKinds[] = {
    {"MaxRewarded", true, Rewarded, "max-r2", "Max", "Source", "REWARDED"},
    {"TopOnRewarded", false, Rewarded, "top-r2", "TopOn", "Pangle", "REWARDED"},
    {"MaxInterstitial", true, Interstitial, "max-i1", "MAX", "Source", "INTER"},
    {"TopOnInterstitial", false, Interstitial, "top-i1", "TopOn", "Pangle", "INTER"},
};

/// One ad of the kind, at an eCPM of 12.5, has been asked for.
class AnyAd : public AdsFixture, public testing::WithParamInterface<Kind> {
protected:
    void Request() {
        Launch();
        // MAX reports revenue for one impression and TopOn a price for a thousand, so 0.0125 *
        // 1000 = 12.5 gives both the same eCPM.
        kind.max ? max.Fill(kind.format, kind.id, 0.0125) : topOn.Fill(kind.format, kind.id, 12.5);
        answer = GameAd::ShowAd();
    }
    void Display() {
        if (kind.max) return max.Raise(&MaxAdEvents::displayed);
        // On TopOn a rewarded ad announces itself by the start of its video and an interstitial by
        // being shown; the failures below are split the same way.
        topOn.Raise(kind.format == Rewarded ? &TopOnAdEvents::videoStarted : &TopOnAdEvents::shown);
    }
    void FailDisplay() {
        if (kind.max) return max.FailDisplay();
        topOn.Raise(kind.format == Rewarded ? &TopOnAdEvents::videoFailed : &TopOnAdEvents::showFailed);
    }
    void Reward() { kind.max ? max.Raise(&MaxAdEvents::rewardReceived) : topOn.Raise(&TopOnAdEvents::reward); }
    void Close() { kind.max ? max.Raise(&MaxAdEvents::hidden) : topOn.Raise(&TopOnAdEvents::closed); }
    // The two seconds between display and close are what the claim's pDur is checked against. The
    // reward comes before the close; an interstitial has none, so its close alone completes the
    // viewing.
    void Watch() {
        Display();
        RunSeconds(2);
        if (kind.format == Rewarded) Reward();
        Close();
        Settle();
    }

    const Kind& kind = GetParam();
    Task<bool> answer;
};

TEST_P(AnyAd, IsClaimedOnceUnderTheIdOfItsCustomDataAndAnswersWhenTheRedBagHasClosed) {
    struct Click : LastClickPort {
        std::string lastC() override { return "3,4"; }
    };
    LastClickPort::Install<Click>();
    Request();
    // MAX is handed the custom data when the ad is shown, TopOn already when it is loaded, so each
    // is looked up where its network received it.
    const JsonValue custom = Decrypted(
        (kind.max ? max.shows[0] : *std::ranges::find(topOn.loads, kind.id, &NetworkScript::Call::id)).customData);
    Watch();

    const std::string atid = custom["atid"].AsText();
    EXPECT_EQ(atid.size(), 36);
    // Comparing the whole text also fixes the order of the fields. Only TopOn's data carries a
    // gaid.
    EXPECT_EQ(custom.ToText(),
              fmt::format(R"({{"bundle":"org.example.game","vc":7,"atid":"{}","ts":{},"androidid":"abc123"{}}})", atid,
                          custom["ts"].AsInteger(), kind.max ? "" : R"(,"gaid":"DEFAULT")"));
    ASSERT_EQ(Claims().size(), 1);
    const JsonValue claim = Claims()[0];
    const std::int64_t start = claim["pbTs"].AsInteger();
    const std::int64_t length = claim["pDur"].AsInteger();
    // The clock advances in frames, so the two seconds of Watch may be off by up to 40 ms.
    EXPECT_NEAR(length, 2000, 40);
    EXPECT_GE(start, custom["ts"].AsInteger());
    // The end must be exactly start plus length: a start of 1000 and a length of 2010 require a
    // peTs of 3010. The format and network come from what the scripted Fill reported.
    EXPECT_EQ(claim.ToText(),
              fmt::format(R"({{"scene":"COMMON","ecpm":12.5,"atid":"{}","auid":"{}","pbTs":{},"peTs":{},"pDur":{},)"
                          R"("adPlatform":"{}","adFormat":"{}","adNetwork":"{}","userSrc":"organic","lastC":"3,4"}})",
                          atid, kind.id, start, start + length, length, kind.platform, kind.max ? "FORMAT" : "Format",
                          kind.network));

    // Analytics take the revenue of one impression for both networks, so TopOn's 12.5 must arrive
    // here as 12.5 / 1000 = 0.0125.
    EXPECT_EQ(analytics.last["Ad_Revenue"]["revenue"], JsonValue(0.0125));
    EXPECT_EQ(analytics.last["Ad_Revenue"]["ad_Format"].AsText(), kind.reportedFormat);
    EXPECT_EQ(ThinkingAnalyticsManager::I->tACoinData->adFormat, kind.reportedFormat);
    EXPECT_EQ(manager->adRewardTenjin, 1);

    // The claim has been granted by now, yet the awaiting screen hears nothing until the red bag
    // closes.
    EXPECT_TRUE(answer.running());
    redBag->TrySetResult();
    EXPECT_TRUE(answer.Result());
    EXPECT_THAT(Toasts(), IsEmpty());
}

TEST_P(AnyAd, ThatCannotBeDisplayedAnswersNo) {
    Request();
    FailDisplay();

    EXPECT_FALSE(answer.Result());
    EXPECT_FALSE(manager->isEffectiveClick);
    EXPECT_THAT(Toasts(), ElementsAre(I18N::GetValue("ad_load_failed")));
    // A close that still arrives after the failure must not count as a finished viewing.
    Close();
    Settle();
    EXPECT_THAT(Claims(), IsEmpty());
}

/// After the kind's ad failed, a cheaper rewarded ad of the other network fills: the next request must show it.
class SpentAd : public AnyAd {
protected:
    // The two scripts are unrelated types to the conditional operator, so one side is cast to the
    // shared base to give it a common type.
    NetworkScript& Network() { return kind.max ? static_cast<NetworkScript&>(max) : topOn; }
    void ExpectTheNextBestToShowNext() {
        NetworkScript& other = kind.max ? static_cast<NetworkScript&>(topOn) : max;
        const char* nextBest = kind.max ? "top-r1" : "max-r1";
        // Both amounts are an eCPM of 10, below the 12.5 of the spent ad. If that ad were still
        // ranked it would be chosen again and the other network would show nothing.
        kind.max ? topOn.Fill(Rewarded, nextBest, 10) : max.Fill(Rewarded, nextBest, 0.01);
        // Twelve seconds outlast the eleven-second retry that follows a failed load, so the single
        // load expected below shows that a spent ad does not start that retry.
        RunSeconds(12);

        GameAd::ShowAd();
        ASSERT_EQ(other.shows.size(), 1);
        EXPECT_EQ(other.shows[0].id, nextBest);
        EXPECT_EQ(Network().LoadsOf(kind.id), 1) << "it waits for the next reload of its format";
    }
};

TEST_P(SpentAd, ThatCannotBeDisplayedGivesWay) {
    Request();
    FailDisplay();
    ExpectTheNextBestToShowNext();
}

TEST_P(SpentAd, ThatIsNoLongerReadyWhenChosenGivesWay) {
    Launch();
    kind.max ? max.Fill(kind.format, kind.id, 0.0125) : topOn.Fill(kind.format, kind.id, 12.5);
    // A network may let a loaded ad expire without a word.
    Network().ready.erase(kind.id);
    // The mediation has seen the ad fill and nothing since, so only asking the network for
    // readiness reveals the loss. The request must answer no without calling Show.
    answer = GameAd::ShowAd();
    EXPECT_FALSE(answer.Result());
    EXPECT_THAT(Network().shows, IsEmpty());
    ExpectTheNextBestToShowNext();
}

// GoogleTest instantiates by suite name, so SpentAd needs its own line although it derives from
// AnyAd, and AnyAd's tests are not repeated for it.
INSTANTIATE_TEST_SUITE_P(Kinds, SpentAd, testing::ValuesIn(kKinds), testing::PrintToStringParamName());

INSTANTIATE_TEST_SUITE_P(Kinds, AnyAd, testing::ValuesIn(kKinds), testing::PrintToStringParamName());

class RewardedAd : public AnyAd {};

TEST_P(RewardedAd, ClosedEarlyAnswersNoHalfASecondLater) {
    Request();
    Display();
    Close();
    // Checks at 0.4 and 0.6 seconds enclose the half second for which a late reward is awaited.
    RunSeconds(0.4);
    EXPECT_TRUE(answer.running());
    RunSeconds(0.2);
    EXPECT_FALSE(answer.Result());
    EXPECT_THAT(Toasts(), ElementsAre(I18N::GetValue("ad_closed_early")));
    EXPECT_THAT(Claims(), IsEmpty());
}

TEST_P(RewardedAd, WhoseRewardComesJustAfterTheCloseStillCounts) {
    Request();
    Display();
    Close();
    RunSeconds(0.4);
    Reward();
    Settle();
    redBag->TrySetResult();
    EXPECT_TRUE(answer.Result());
}

TEST_P(RewardedAd, ClosedEarlyDoesNotFailTheNextRequest) {
    Request();
    Display();
    Close();
    // The second request gets an ad of its own while the first still waits out its half second.
    // The no that ends that wait must reach the first request alone.
    max.Fill(Interstitial, "max-i1", 0.01);
    const Task<bool> next = GameAd::ShowAd();
    Settle();
    EXPECT_TRUE(next.running());
    EXPECT_FALSE(answer.running());
}

INSTANTIATE_TEST_SUITE_P(Kinds, RewardedAd, testing::Values(kKinds[0], kKinds[1]), testing::PrintToStringParamName());

/// A screen waits for its ad, whose grant is on show; then one more is asked for with a callback, as the red bag's
/// second grant is.
class Claim : public AdsFixture {
protected:
    void WatchTheFirstAd() {
        Launch();
        max.Fill(Rewarded, "max-r1", 0.01);
        answer = GameAd::ShowAd();
        max.Raise(&MaxAdEvents::rewardReceived);
        Settle();
    }
    void WatchASecondAd() {
        // Show took the id out of the ready set; it is put back directly, so no loaded event goes
        // with it.
        max.ready.insert("max-r1");
        GameAd::ShowAd([this](bool success, const std::optional<RewardResponseData>& grant) {
            heard.push_back(success ? grant->data->rewardCoin : "no");
        });
        max.Raise(&MaxAdEvents::rewardReceived);
        Settle();
    }

    Task<bool> answer;
    std::vector<std::string> heard;
};

TEST_F(Claim, TheCallbackHearsTheGrantOnceAndTheScreenWhenTheRedBagCloses) {
    WatchTheFirstAd();
    WatchASecondAd();
    // A display failure that arrives after the reward must not call the callback a second time.
    max.FailDisplay();
    EXPECT_THAT(heard, ElementsAre("1420"));
    EXPECT_TRUE(answer.running());
    redBag->TrySetResult();
    EXPECT_TRUE(answer.Result());
}

TEST_F(Claim, ARefusalOfTheSecondAnswersItAloneAndTellsWhy) {
    WatchTheFirstAd();
    // Scripted after the first claim was granted, so the refusal meets the second one alone.
    remote.On("/reward/imp", Refusal("5000", "Too many"));
    WatchASecondAd();
    EXPECT_THAT(heard, ElementsAre("no"));
    EXPECT_THAT(Toasts(), ElementsAre("Too many", I18N::GetValue("ad_load_failed")));
    EXPECT_TRUE(answer.running());
    redBag->TrySetResult();
    EXPECT_TRUE(answer.Result());
}

TEST_F(Claim, WithEarningOffOnlyTheAwaitedRequestHearsYes) {
    // Has to be set before the launch inside WatchTheFirstAd. With earning off the awaited answer
    // comes without a red bag, and the callback is not called at all.
    remote.On("/st", Strategy(0));
    WatchTheFirstAd();
    EXPECT_TRUE(answer.Result());
    WatchASecondAd();
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_THAT(Claims(), IsEmpty());
}

TEST_F(Claim, ARequestMadeDuringAnotherAdFailsAloneAndTheAdOnShowIsClaimedForItsOwnRequest) {
    Launch();
    max.Fill(Rewarded, "max-r1", 0.02);
    answer = GameAd::ShowAd();
    max.Raise(&MaxAdEvents::displayed);
    max.Fill(Rewarded, "max-r2", 0.01);
    const Task<bool> during = GameAd::ShowAd();
    // The network cannot show a second ad over the first.
    max.FailDisplay();
    // Raise addresses the last entry of shows, so the failed second ad is removed to direct the
    // following events at the first one.
    max.shows.pop_back();
    Settle();
    EXPECT_FALSE(during.Result());
    EXPECT_TRUE(answer.running());

    max.Raise(&MaxAdEvents::rewardReceived);
    max.Raise(&MaxAdEvents::hidden);
    Settle();
    EXPECT_EQ(Claims().at(0)["atid"], Decrypted(max.shows[0].customData)["atid"]);
    redBag->TrySetResult();
    EXPECT_TRUE(answer.Result());
}

TEST_F(Claim, TopOnCarriesTheIdOfTheLatestLoadWhicheverPlacementIsShown) {
    Launch();
    // The launch loads top-r1 and then top-r2, so the placement filled and shown here is not the
    // one loaded last. Firm 18 also shows that a network without a known name is claimed by its
    // number, whereas the default 50 gives "Pangle".
    topOn.Fill(Rewarded, "top-r1", 10, 18);
    GameAd::ShowAd();
    topOn.Raise(&TopOnAdEvents::reward);
    Settle();

    ASSERT_EQ(topOn.loads.back().id, "top-r2");
    EXPECT_EQ(Claims().at(0)["atid"], Decrypted(topOn.loads.back().customData)["atid"]);
    EXPECT_EQ(Claims()[0]["adNetwork"].AsText(), "18");
}

}  // namespace
}  // namespace ads
