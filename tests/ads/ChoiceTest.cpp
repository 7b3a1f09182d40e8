/*
 * Tests which loaded ad is shown when two networks offer rewarded and interstitial ads at
 * different prices. The tests launch the game on the fixture's networks, ask GameAd for an ad, and
 * look at what the networks were told to show and at the claims and events that follow. Others
 * cover the interstitials that come after declined offers, networks whose keys arrive late, and
 * the consent dialog.
 */
#include "ads/choice/DrennicADBiddingManager.h"
#include "ads/facade/GameAd.h"
#include "ads/placeholders/IronSourceADInitialize.h"
#include "foundation/i18n/I18N.h"
#include "tests/ads/support/AdsFixture.h"

namespace ads {
namespace {

using enum AdFormat;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

struct Offers {
    const char* name;
    // The eCPMs of the ads that are loaded.
    std::optional<double> maxRewarded, maxInterstitial, topOnRewarded, topOnInterstitial;
    /// Empty for a failure.
    std::string shown;
};

void PrintTo(const Offers& offers, std::ostream* out) {
    *out << offers.name;
}

class PriceChoice : public AdsFixture, public testing::WithParamInterface<Offers> {};

TEST_P(PriceChoice, ShowsTheBestOffer) {
    const Offers& offers = GetParam();
    Launch();
    // MAX is given the revenue of one impression and TopOn an eCPM, which is for a thousand: an
    // eCPM of 20 is 0.02 for MAX and 20 for TopOn.
    if (offers.maxRewarded) max.Fill(Rewarded, "max-r1", *offers.maxRewarded / 1000);
    if (offers.maxInterstitial) max.Fill(Interstitial, "max-i1", *offers.maxInterstitial / 1000);
    if (offers.topOnRewarded) topOn.Fill(Rewarded, "top-r1", *offers.topOnRewarded);
    if (offers.topOnInterstitial) topOn.Fill(Interstitial, "top-i1", *offers.topOnInterstitial);

    const Task<bool> answer = GameAd::ShowAd();

    std::string shown;
    for (const auto& call : max.shows) shown += call.id;
    for (const auto& call : topOn.shows) shown += call.id;
    EXPECT_EQ(shown, offers.shown);
    // An ad that is shown keeps the task open, as no event has closed it; a failure ends it at
    // once.
    EXPECT_EQ(answer.done(), offers.shown.empty());
}

// Prices are in the order of the fields, and {} means not loaded. In a tie the rewarded ad wins
// over the interstitial, and within one format TopOn wins over MAX. A price of 0 can win, a
// negative one cannot.
const Offers kOffers[] = {
    {"MaxRewarded", 20, 19, 19, 19, "max-r1"},       {"MaxInterstitial", 19, 20, 19, 19, "max-i1"},
    {"TopOnRewarded", 19, 19, 20, 19, "top-r1"},     {"TopOnInterstitial", 19, 19, 19, 20, "top-i1"},
    {"TieOfFormats", 12.5, {}, {}, 12.5, "max-r1"},  {"TieOfRewarded", 10, {}, 10, {}, "top-r1"},
    {"TieOfInterstitials", 1, 10, {}, 10, "top-i1"}, {"FreeInterstitial", {}, 0, {}, {}, "max-i1"},
    {"NegativePrice", -1, {}, {}, {}, ""},           {"NothingLoaded", {}, {}, {}, {}, ""},
};
INSTANTIATE_TEST_SUITE_P(Offers, PriceChoice, testing::ValuesIn(kOffers), testing::PrintToStringParamName());

using Choice = AdsFixture;

TEST_F(Choice, AWinnerThatIsNotReadyFailsTheRequestWithoutTryingAnother) {
    Launch();
    max.Fill(Rewarded, "max-r1", 0.02);
    max.Fill(Interstitial, "max-i1", 0.01);
    // The ad keeps its price but is no longer ready, so it wins the choice and then fails; the
    // cheaper interstitial is not tried.
    max.ready.erase("max-r1");

    EXPECT_FALSE(GameAd::ShowAd().Result());

    EXPECT_THAT(max.shows, IsEmpty());
    EXPECT_THAT(Toasts(), ElementsAre(I18N::GetValue("ad_load_failed")));
    EXPECT_THAT(analytics.events, IsSupersetOf({"button_click", "EffectiveClick"}));
}

TEST_F(Choice, IronSourceBidsOnlyWhereListedAndNeverStandsInForARewardedAd) {
    Launch();
    auto& bidding = DrennicADBiddingManager::Instance();
    max.Fill(Interstitial, "max-i1", 0.01);
    // 0.05 beats the 0.01 of MAX, yet it counts only once the format is listed in IRONSOURCE
    // below.
    IronSourceADInitialize::Instance().InterstitialAdRevenue = 0.05;
    bidding.GetInterAdRevenue();
    EXPECT_EQ(bidding.curInterAdSource, "MAX");

    adConf().IRONSOURCE = {"REWARDED_VIDEO", "INTERSTITIAL"};
    GameAd::ShowAd();

    EXPECT_EQ(bidding.curInterAdSource, "IronSource");
    EXPECT_EQ(bidding.curRewardAdSource, "");
    // IronSource wins the bid in name only: the ad that is shown is still the one from MAX.
    EXPECT_EQ(max.shows.at(0).id, "max-i1");
}

TEST_F(Choice, EverySecondDeclineBringsAPlainInterstitialThatIsNotClaimed) {
    Launch();
    max.Fill(Interstitial, "max-i1", 0.01);
    // A request that fails leaves the mark that its interstitial was to earn a reward.
    max.ready.clear();
    GameAd::ShowAd();
    max.ready.insert("max-i1");

    // The first decline only counts; the second shows the ad and sets the count back to 0.
    GameAd::ShowInterAd();
    EXPECT_THAT(max.shows, IsEmpty());
    GameAd::ShowInterAd();
    ASSERT_EQ(max.shows.size(), 1);
    EXPECT_EQ(max.shows[0].customData, "");
    EXPECT_EQ(account.PassLvNotShowADNum(), 0);

    max.Raise(&MaxAdEvents::displayed);
    max.Raise(&MaxAdEvents::hidden);
    Settle();
    EXPECT_THAT(Claims(), IsEmpty());
    EXPECT_THAT(analytics.events, IsSupersetOf({"Ad_Show_Interstitial", "Interstitial_Ad_Revenue"}));
    EXPECT_EQ(manager->adRewardTenjin, 0);
}

TEST_F(Choice, APlainInterstitialWithNothingLoadedShowsNothingAndTheCountStartsAgain) {
    Launch();
    max.Fill(Rewarded, "max-r1", 0.02);
    GameAd::ShowInterAd();
    GameAd::ShowInterAd();
    EXPECT_THAT(max.shows, IsEmpty());
    EXPECT_THAT(topOn.shows, IsEmpty());
    EXPECT_EQ(account.PassLvNotShowADNum(), 0);
}

TEST_F(Choice, ANetworkWithoutAKeyStartsLateAndHandlesEachEventOnce) {
    remote.On("/st", ServerFixture::Strategy("", ""));
    Launch();
    EXPECT_THAT(max.keys, IsEmpty());
    EXPECT_THAT(topOn.keys, IsEmpty());

    remote.On("/st", Strategy());
    manager->GetADStrategy({.scene = "REWARD"});
    Settle();
    EXPECT_THAT(max.keys, ElementsAre("max-key"));
    EXPECT_THAT(topOn.keys, ElementsAre("top-app/top-key"));

    // Starts the port again: were the handlers added twice, one reward could give two claims, and
    // the total below would not be 2.
    AdsPort::Current().Init();
    for (const bool byMax : {true, false}) {
        byMax ? max.Fill(Rewarded, "max-r1", 0.01) : topOn.Fill(Rewarded, "top-r1", 20);
        GameAd::ShowAd();
        byMax ? max.Raise(&MaxAdEvents::rewardReceived) : topOn.Raise(&TopOnAdEvents::reward);
        Settle();
    }
    EXPECT_EQ(Claims().size(), 2);
}

TEST_F(Choice, TopOnAsksForConsentOnlyInTheEu) {
    Launch();
    EXPECT_EQ(topOn.consentDialogs, 0);
    topOn.location = TopOnNetwork::kLocationInEu;
    // The location is set before this second start, which must bring up the one dialog that the
    // launch did not.
    AdsPort::Current().TopOnInit();
    EXPECT_EQ(topOn.consentDialogs, 1);
}

}  // namespace
}  // namespace ads
