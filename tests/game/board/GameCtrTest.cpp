/*
 * Checks level tables, the choice of spawn list, the coin ball queue and the timing of vibration
 * and coin balls. The tests drive shared singletons and a clock moved by hand, so within a test
 * each step builds on the state left by the one before and the order matters.
 */
#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "game/board/CoinBallCtrl.h"
#include "game/board/GameCtr.h"
#include "game/board/LevelManager.h"
#include "server/account/DNDataManager.h"

namespace game {
namespace {

TEST(LevelTest, SizeNumberAndScoreAtTheEdgesOfEachTier) {
    struct Case {
        int level;
        float scale;
        const char* number;
        int score;
    };
    // The number shown is 2 to the power of level + 1, with a new suffix where it would reach 4096
    // or the next unit: level 10 gives "2048", level 11 gives "4K". From level 10 to 49 the score
    // is 15 plus 5 per level above 10, so level 18 gives 55.
    for (const Case& each : std::vector<Case>{
             {0, 0.3f, "2", 0},
             {9, 0.39f, "1024", 9},
             {10, 0.4f, "2048", 15},
             {11, 0.3125f, "4K", 20},
             {18, 0.4f, "512K", 55},
             {19, 0.315f, "1M", 60},
             {28, 0.45f, "512M", 105},
             {29, 0.36f, "1B", 110},
             {38, 0.45f, "512B", 155},
             {39, 0.35833f, "1T", 160},
             {49, 0.44167f, "1024T", 210},
             {50, 0.45f, "2048T", 300},
             {51, 0.6f, "∞", 300},
             {997, 0.3f, "", 300},
             {998, 0.3f, "", 0},
             {999, 0.3f, "", 0},
             {1000, 0.6f, "∞", 300},
         }) {
        SCOPED_TRACE(each.level);
        EXPECT_NEAR(LevelManager::GetBallScaleNum(each.level), each.scale, 1e-5);
        EXPECT_EQ(LevelManager::GetNumTextStr(each.level), each.number);
        EXPECT_EQ(GameCtr::I().GetScoreNum(each.level), each.score);
    }
}

TEST(GameCtrTest, TheSpawnTableFollowsTheHighestLevelMade) {
    GameCtr& game = GameCtr::I();
    for (const auto& [best, table] : {std::pair(4, 0), {5, 1}, {6, 1}, {7, 2}, {9, 2}, {10, 3}, {12, 3}}) {
        game.RefreshMaxLv(best);
        EXPECT_EQ(game.GetFruitOrderList(), GameCtr::WatermalonOrderList[table]) << best;
    }
    game.RefreshMaxLv(13);
    // A lower level after a higher one must not bring back an earlier list.
    game.RefreshMaxLv(2);
    EXPECT_EQ(game.GetFruitOrderList(), (std::vector{3, 4, 4, 5, 5, 5, 5, 6, 6, 6, 6, 7, 7, 8, 9}));
}

TEST(GameCtrTest, TheQueueHoldsOneCoinBallAtMost) {
    GameCtr& game = GameCtr::I();
    game.Init();
    CoinBallCtrl::I().SetIsGenerateCoinBall(true);
    // Each refresh moves the queue up one place, so the coin ball goes from the last place to the
    // first. The flag stays set, yet no second one may join.
    for (int place = 2; place >= 0; --place) {
        game.RefreshNext();
        const std::array queue{game.curBallShape, game.nextBallShape, game.nextnextBallShape};
        EXPECT_EQ(queue[place], 999);
        EXPECT_EQ(std::ranges::count(queue, 999), 1);
    }
}

TEST(GameCtrTest, VibratesOnceInFiveSeconds) {
    Clock::UseVirtualWallClock(100'000);
    // Exactly 5 s after the first vibration is still too early; at 5.5 s the stamp moves to
    // 105,500.
    for (const auto& [wait, last] : {std::pair(0.0, 100'000), {5.0, 100'000}, {0.5, 105'500}}) {
        Clock::Skip(wait);
        GameCtr::I().Vibrate();
        EXPECT_EQ(GameCtr::I().lastVibrateTime, last);
    }
}

TEST(CoinBallCtrlTest, WaitsForEarningTenSecondsAndThreeDrops) {
    CoinBallCtrl& coins = CoinBallCtrl::I();
    const auto dueAfter = [&](int drops, int quarterSeconds) {
        for (int i = 0; i < drops; ++i) coins.DropBall();
        for (int i = 0; i < quarterSeconds; ++i) {
            Clock::Advance(0.25);
            coins.Check();
        }
        return coins.isGenerateCoinBall();
    };
    EXPECT_FALSE(dueAfter(3, 100));
    ADStrategyResponseData strategy;
    strategy.data.emplace().earningSwitch = 1;
    DNDataManager::Instance().SetADStrategyResponseData(strategy);
    // 39 quarter seconds make 9.75 s and one more makes 10. The three earlier drops still count,
    // but the 25 s waited before earning was switched on do not.
    EXPECT_FALSE(dueAfter(0, 39));
    EXPECT_TRUE(dueAfter(0, 1));

    coins.SetIsGenerateCoinBall(false);
    EXPECT_FALSE(dueAfter(2, 100));
    // The time is already up here, so the third drop is all that was lacking.
    EXPECT_TRUE(dueAfter(1, 1));
}

}  // namespace
}  // namespace game
