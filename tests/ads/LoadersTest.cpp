/*
 * Checks when ad units are loaded, ranked, retried and withdrawn. After Launch has loaded the
 * strategy's units, a test fills or fails them through the scripted networks, advances the time,
 * and reads the load counts and the loaders' current best ad. Delays are checked just before and
 * just after they should end. The loaders are singletons, reached directly where a test needs
 * their inner state.
 */
#include "ads/facade/DrennicSDKManager.h"
#include "ads/facade/GameAd.h"
#include "ads/max/ADConfigParam.h"
#include "ads/max/MaxBidding.h"
#include "ads/topon/TopAdBiddingManager.h"
#include "ads/topon/TopAdManager.h"
#include "engine/core/Application.h"
#include "tests/ads/support/AdsFixture.h"

namespace ads {
namespace {

using enum AdFormat;
using engine::test::RunSeconds;

using Loaders = AdsFixture;

TEST_F(Loaders, TheBestAdIsShownFirstAndItsUnitReloadsASecondAfterTheClose) {
    Launch();
    max.Fill(Rewarded, "max-r2", 0.005);
    max.Fill(Rewarded, "max-r1", 0.002);

    GameAd::ShowAd();
    EXPECT_EQ(max.shows.at(0).id, "max-r2");
    max.Raise(&MaxAdEvents::displayed);
    // Once the best ad is on display the current id already moves to the runner-up, here from
    // 0.005 to 0.002.
    EXPECT_EQ(ADConfigParam::Instance().CurrentRewardedAdUnitId, "max-r1");
    max.Raise(&MaxAdEvents::hidden);
    // 0.9 and then 0.2 seconds enclose the one-second delay. The unit that was not shown keeps its
    // ad and is not loaded again.
    RunSeconds(0.9);
    EXPECT_EQ(max.LoadsOf("max-r2"), 1);
    RunSeconds(0.2);
    EXPECT_EQ(max.LoadsOf("max-r2"), 2);
    EXPECT_EQ(max.LoadsOf("max-r1"), 1);

    GameAd::ShowAd();
    max.Raise(&MaxAdEvents::displayed);
    // max-r2 is loading again but has not filled, so no ad is left to rank, while the current id
    // keeps its last value.
    EXPECT_FALSE(MaxBidding::Instance().RewardedAd_AdInfo());
    EXPECT_EQ(ADConfigParam::Instance().CurrentRewardedAdUnitId, "max-r1");
}

TEST_F(Loaders, EachFailureRetriesAfterElevenSecondsButNeverDoublesALoadInFlight) {
    Launch();
    topOn.FailLoad(Rewarded, "top-r1");
    // One failed id is not enough; the check turns true when both rewarded ids have failed.
    EXPECT_FALSE(TopAdBiddingManager::Instance().CheckRewardCache());
    topOn.FailLoad(Rewarded, "top-r2");
    EXPECT_TRUE(TopAdBiddingManager::Instance().CheckRewardCache());
    max.events(Interstitial).loadFailed("max-i1", "NoFill");

    RunSeconds(10.8);
    EXPECT_EQ(topOn.LoadsOf("top-r1") + max.LoadsOf("max-i1"), 2);
    // By 40.8 seconds several retry periods have passed, but the repeated loads neither filled nor
    // failed, so each count stops at two. Two rewarded failures must not load the same id twice
    // either.
    RunSeconds(30);
    EXPECT_EQ(topOn.LoadsOf("top-r1"), 2);
    EXPECT_EQ(topOn.LoadsOf("top-r2"), 2);
    EXPECT_EQ(topOn.LoadsOf("top-i1"), 1);
    EXPECT_EQ(max.LoadsOf("max-i1"), 2);
}

TEST_F(Loaders, AReloadFollowsTheNewestStrategy) {
    Launch();
    MaxBidding& loaders = MaxBidding::Instance();
    max.Fill(Rewarded, "max-r1", 0.009);
    max.Fill(Rewarded, "max-r2", 0.002);

    // Without a list the two known units are kept.
    adConf().MAX_ID.REWARDED_VIDEO.reset();
    loaders.InitializeRewardedAds();
    EXPECT_EQ(loaders.reward.dicAll.size(), 2);

    // The empty id must be skipped and the repeated one loaded once. max-r2 loads again because it
    // is no longer ready.
    adConf().MAX_ID.REWARDED_VIDEO = AdIds::List{"", "max-r2", "new", "new"};
    max.ready.erase("max-r2");
    loaders.InitializeRewardedAds();
    EXPECT_EQ(max.LoadsOf(""), 0);
    EXPECT_EQ(max.LoadsOf("new"), 1);
    EXPECT_EQ(max.LoadsOf("max-r2"), 2);
    // The dropped unit stays on top until the next pick.
    EXPECT_EQ(loaders.RewardedAd_AdInfo()->unitId, "max-r1");
    // This fill causes a new pick: max-r1 at 0.009 is no longer listed, so 0.002 beats 0.001.
    max.Fill(Rewarded, "new", 0.001);
    EXPECT_EQ(loaders.RewardedAd_AdInfo()->unitId, "max-r2");
}

TEST_F(Loaders, TheFirstTopOnSourceToFillSetsThePriceAndAnInterstitialStaysUntilItCloses) {
    Launch();
    // Held by reference, so the later checks see the loader's current value.
    const auto& best = TopAdBiddingManager::Instance().inter_ATAdEventArgs();
    topOn.Fill(Interstitial, "top-i1", 5);
    topOn.Fill(Interstitial, "top-i1", 9);
    topOn.FailLoad(Interstitial, "top-i1");
    EXPECT_EQ(best->source.adsource_price, 5);

    TopAdManager::Instance().ShowInterstitialAd();
    topOn.Raise(&TopOnAdEvents::shown);
    EXPECT_TRUE(best);
    topOn.Raise(&TopOnAdEvents::closed);
    EXPECT_FALSE(best);
    Settle();
    RunSeconds(0.1);
    EXPECT_EQ(topOn.LoadsOf("top-i1"), 2);
    EXPECT_THAT(Claims(), testing::IsEmpty());
}

TEST_F(Loaders, TheAppOpenAdLoadsAtTheStartAndShowsOnAReturn) {
    Launch();
    EXPECT_EQ(max.LoadsOf("max-open"), 1);
    max.Fill(AppOpen, "max-open", 0.003);
    Application::SetPaused(true);
    EXPECT_THAT(max.shows, testing::IsEmpty());
    Application::SetPaused(false);
    EXPECT_EQ(max.shows.at(0).id, "max-open");

    // No time runs between the close and the count, so this reload is immediate, unlike that of a
    // rewarded unit.
    max.Raise(&MaxAdEvents::hidden);
    EXPECT_EQ(analytics.last["SPLASH_Revenue"]["revenue"], JsonValue(0.003));
    EXPECT_EQ(max.LoadsOf("max-open"), 2);
}

TEST_F(Loaders, TheBannerLoaderEndsWithItsBannerWhichShowsOnlyWhileEarningIsOn) {
    Launch();
    adConf().MAX_ID.BANNER = {"banner"};
    const Task<> loading = MaxBidding::Instance().InitializeBannerAds(true);
    // Nothing has filled yet, so this call must show nothing, and the later fill must not show the
    // banner by itself.
    DrennicSDKManager::Instance().ShowBanner();
    max.Fill(Banner, "banner", 0.001);
    EXPECT_TRUE(loading.done());
    EXPECT_THAT(max.shows, testing::IsEmpty());

    DrennicSDKManager::Instance().ShowBanner();
    account.Edit().aDStrategyResponseData->data->earningSwitch = 0;
    DrennicSDKManager::Instance().ShowBanner();
    ASSERT_EQ(max.shows.size(), 1);
    EXPECT_EQ(max.shows[0].id, "banner");
}

}  // namespace
}  // namespace ads
