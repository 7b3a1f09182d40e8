// The formats, facades and test buttons that the game itself does not ask for.
#include "ads/choice/DrennicADBiddingManager.h"
#include "ads/facade/BaseDrennicRPManager.h"
#include "ads/max/MaxADInitialize.h"
#include "ads/max/MaxBidding.h"
#include "ads/placeholders/BigoAdManager.h"
#include "ads/windows/TestADUI.h"
#include "server/config/ServerSettings.h"
#include "tests/ads/support/AdsFixture.h"

namespace ads {
namespace {

using UnusedRoads = AdsFixture;

TEST_F(UnusedRoads, ARewardedInterstitialShowsOnlyWhenReadyAndReloadsHoweverItEnds) {
    Launch();
    DrennicADBiddingManager& bidding = DrennicADBiddingManager::Instance();
    MaxADInitialize::Instance().InitializeRewardedInterstitialAds();
    // The strategy lists no ids for this format, so the id is taken from the load that the
    // initialisation has just made.
    const std::string id = max.loads.back().id;
    bidding.ShowRewardInterAd();
    EXPECT_THAT(max.shows, testing::IsEmpty());

    max.Fill(AdFormat::RewardedInterstitial, id, 0.01);
    bidding.ShowRewardInterAd();
    ASSERT_EQ(max.shows.size(), 1);
    max.Raise(&MaxAdEvents::hidden);
    max.FailDisplay();
    // One load from the initialisation, one after the close and one after the failed display make
    // three. Both events refer to the same single show.
    EXPECT_EQ(max.LoadsOf(id), 3);
}

TEST_F(UnusedRoads, ABannerIsRenewedWhenItHasPaidAndAskedForAgainWhenItFails) {
    Launch();
    adConf().MAX_ID.BANNER = {"banner"};
    MaxADInitialize::Instance().InitializeBannerAds();
    max.Fill(AdFormat::Banner, "banner", 0.001);
    DrennicADBiddingManager::Instance().ShowBanner();
    max.Raise(&MaxAdEvents::revenuePaid);
    // The first show is the request above, and the second follows from the revenue event without
    // another request.
    EXPECT_EQ(max.shows.size(), 2);

    max.events(AdFormat::Banner).loadFailed("banner", "NoFill");
    EXPECT_EQ(max.LoadsOf("banner"), 1);
    DrennicADBiddingManager::Instance().ShowBanner();
    EXPECT_EQ(max.shows.size(), 2) << "a failed load withdraws the banner";
}

TEST_F(UnusedRoads, AnMRecNeedsNoLoad) {
    Launch();
    MaxADInitialize::Instance().InitializeMRecAds();
    // No ad was filled and the scripted network would report none as ready, yet the show must
    // still reach it.
    DrennicADBiddingManager::Instance().ShowMRecAds();
    ASSERT_EQ(max.shows.size(), 1);
    EXPECT_EQ(max.shows[0].format, AdFormat::MRec);
}

TEST_F(UnusedRoads, TheFacadeWithoutNetworksAnswersAtOnce) {
    BaseDrennicRPManager& facade = BaseDrennicRPManager::Instance();
    std::vector<bool> answers;
    for (const bool success : {true, false}) {
        facade.isSuccess = success;
        // The answer must come inside the call, since no frame is run and the flag changes on the
        // next round.
        facade.ShowReward(true, [&](bool granted, const auto& /*answer*/) { answers.push_back(granted); });
    }
    EXPECT_THAT(answers, testing::ElementsAre(true, false));
}

TEST_F(UnusedRoads, BigoKeepsItsIdUnlessTheStrategyNamesOne) {
    Launch();
    BigoAdManager& bigo = BigoAdManager::Instance();
    bigo.app_id = "built-in";
    // The fixture's strategy names no id for this network, so the first Init must leave the field
    // alone.
    bigo.Init();
    EXPECT_EQ(bigo.app_id, "built-in");
    adConf().bigoAppId = "named";
    bigo.Init();
    EXPECT_EQ(bigo.app_id, "named");
}

TEST_F(UnusedRoads, EachDirectTestButtonShowsTheFirstFallbackIdOfItsNetwork) {
    Launch();
    // The fallback lists start with "r2" while the strategy's start with "r1", so the ad that gets
    // shown tells which list was used.
    ServerSettings::Current().fallbackMaxIds = {.REWARDED_VIDEO = {{"max-r2"}}, .INTERSTITIAL = {{"max-i1"}}};
    ServerSettings::Current().fallbackTopOnIds = {.REWARDED_VIDEO = {{"top-r2"}}, .INTERSTITIAL = {{"top-i1"}}};
    // Ads are made ready without a fill, so no loaded event reaches the mediation and the buttons
    // depend on the network's readiness alone.
    max.ready = {"max-r1", "max-r2", "max-i1"};
    topOn.ready = {"top-r1", "top-r2", "top-i1"};
    auto& panel = Object::Create("panel").Add<TestADUI>();
    panel.ShowMaxReward();
    panel.ShowMaxInterAd();
    panel.ShowTopOnReward();
    panel.ShowTopOnInterAd();
    // Showing an ad removes it from the ready set, so what remains is exactly what no button has
    // shown.
    EXPECT_THAT(max.ready, testing::ElementsAre("max-r1"));
    EXPECT_THAT(topOn.ready, testing::ElementsAre("top-r1"));
}

}  // namespace
}  // namespace ads
