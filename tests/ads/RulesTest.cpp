/*
 * Checks ad rules that need neither network nor server: a cooldown, the level lock, settings from
 * an asset and a one-time callback. Apart from the cooldown's own object they are reached through
 * Instance, and the tests do not reset what they set there.
 */
#include <gtest/gtest.h>

#include "ads/facade/DrennicRPManager.h"
#include "ads/rules/AdConfig.h"
#include "ads/rules/GameConfigManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Resources.h"
#include "engine/store/Preferences.h"

namespace ads {
namespace {

TEST(GameConfigManager, TheCooldownCountsWholeDaysToo) {
    Clock::UseVirtualWallClock(1'767'225'600'000);
    auto& config = Object::Create("config").Add<GameConfigManager>();
    DrennicRPManager::Instance().gameConfigParam.emplace();
    // The last case is one day and ten seconds. Reading only the seconds part of that span would
    // give 10, below the limit of 30, and wrongly report the cooldown as running.
    for (const auto& [seconds, over] : {std::pair{29.9, false}, {30, true}, {24 * 3600 + 10, true}}) {
        config.ResetTime();
        Clock::Skip(seconds);
        EXPECT_EQ(config.ShowPassLvPopUp(), over) << seconds;
    }
}

TEST(AdConfig, ResultsCountOnlyPastTheLockedLevels) {
    AdConfig& rules = AdConfig::Instance();
    Preferences::SetInt("next_level", 5);
    rules.SetFailNum(3);
    EXPECT_FALSE(rules.FailNumNeedShowAD());
    Preferences::SetInt("next_level", 6);
    rules.SetFailNum(3);
    EXPECT_TRUE(rules.FailNumNeedShowAD());
    EXPECT_FALSE(rules.ResetNumNeedShowAD());
}

TEST(AdConfig, ALoadedAssetHoldsOverWhatIsSet) {
    AdConfig& rules = AdConfig::Instance();
    rules.Init();
    rules.SetGaming_num(1);
    EXPECT_EQ(rules.gaming_num(), 1);

    Resources::Register<GameAdConfig>(GameAdConfig::kPath, [] { return GameAdConfig{.gaming_num = 7}; });
    // Init has to run again to pick up the asset; from then on its 7 holds against the setter's 2.
    rules.Init();
    rules.SetGaming_num(2);
    EXPECT_EQ(rules.gaming_num(), 7);
}

TEST(DrennicRPManager, TheSplashCallbackRunsOnce) {
    int calls = 0;
    DrennicRPManager& facade = DrennicRPManager::Instance();
    facade.ShowSplashAds([&] { ++calls; });
    facade.showSplashAdsCallback();
    facade.showSplashAdsCallback();
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace ads
