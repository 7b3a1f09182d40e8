/*
 * Drops balls onto a simulated board and checks what is left, what it scores and what is shown and
 * heard. The tests advance time themselves, so they can stop in the middle of a merge and
 * interfere. The prop tests start with three of each prop and tell from the remaining stock
 * whether a use was accepted. The score and the controllers are shared through statics, so tests
 * with several rounds call StartGame to begin each one afresh.
 */
#include <set>

#include <gmock/gmock.h>

#include "engine/Loop.h"
#include "engine/text/TextMesh.h"
#include "engine/ui/Text.h"
#include "game/board/CoinBallCtrl.h"
#include "game/board/ComboCtrl.h"
#include "game/board/GameCtr.h"
#include "game/flow/GameSave.h"
#include "game/props/GameWorldCtr.h"
#include "game/props/PropCtr.h"
#include "game/tips/TipManager.h"
#include "game/tips/UICombo.h"
#include "tests/scenes/support/BoardFixture.h"

namespace scenes {
namespace {

using namespace engine::test;
using Levels = std::vector<int>;

constexpr int kRain = FruitBall::RainBallIndex;
constexpr int kBomb = FruitBall::BombBallIndex;
constexpr int kCoin = FruitBall::CoinBallIndex;

// True while the ball's colliderCircle is live, which a test below waits for to catch a merge
// under way; the ball must still exist.
bool Dying(const Ref<FruitBall>& ball) {
    return ball->colliderCircle->live();
}

class MergeTest : public BoardFixture {};

TEST_F(MergeTest, WhatComesOfOneBallLandingOnAnother) {
    struct Case {
        int below, above;
        Levels left;
        int score;
    };
    // Two balls of a level become one of the next and score by the level that merged. 50 is the
    // highest, so its pair just vanishes for 300. Rain takes on its partner's level, a bomb
    // removes its partner, and neither works on the other.
    for (const Case& each : std::vector<Case>{
             {3, 3, {4}, 3},
             {3, 4, {3, 4}, 0},
             {49, 49, {50}, 210},
             {50, 50, {}, 300},
             {6, kRain, {7}, 6},
             {kRain, 6, {7}, 6},
             {50, kRain, {}, 300},
             {kBomb, 2, {}, 2},
             {kBomb, kRain, {kRain, kBomb}, 0},
             {kRain, kRain, {kRain, kRain}, 0},
             {5, kCoin, {5}, 0},
         }) {
        SCOPED_TRACE(testing::Message() << each.above << " on " << each.below);
        level().StartGame();
        RunFrames();
        Drop(each.below, 0, -2.6f);
        Drop(each.above, 0.05f, 0);
        RunSeconds(2);
        EXPECT_EQ(levels(), each.left);
        EXPECT_EQ(LevelManager::Score, each.score);
        EXPECT_EQ(level().effectNode->childCount(), 0);
    }
}

TEST_F(MergeTest, AMergeIsShownCountedAndHeard) {
    LayOut({9});
    Drop(9, -2, 0);
    ASSERT_TRUE(RunUntil([] { return LevelManager::Score > 0; }));
    EXPECT_EQ(level().txtScore->text(), "9");
    EXPECT_EQ(TipManager::I->object().GetBelow<Text>()->text(), "+9");
    EXPECT_EQ(level().effectNode->child(0).Get<Renderer>()->sharedMaterial(), level().ballEffectMaterials[9]);
    EXPECT_EQ(TimesPlayed("eliminate_0") + TimesPlayed("eliminate_1"), 1);
    // At the moment of scoring both 9s are gone and the 10 is not there yet; it is checked after
    // 2.4 seconds more.
    EXPECT_EQ(levels(), Levels{});
    RunSeconds(2.4);
    EXPECT_EQ(balls().at(0)->numText->text(), "2048");
    EXPECT_EQ(GameCtr::I().curMaxLvBall, 10);
    EXPECT_EQ(GameSave::Instance().LevelUpFruitCount(), 1);
    EXPECT_EQ(TipManager::I->object().childCount(), 0);
}

TEST_F(MergeTest, ABallThatLandsOnTwoOfItsLevelMergesWithOne) {
    Drop(3, -0.5f);
    Drop(3, 0.5f);
    Drop(3, 0, 0);
    RunSeconds(2);
    // Only one of the two lower balls is used up, so a 3 stays beside the new 4.
    EXPECT_EQ(levels(), (Levels{3, 4}));
}

TEST_F(MergeTest, ABallWhosePartnerIsTakenAwayComesBackToLife) {
    for (const bool takeUpper : {true, false}) {
        level().StartGame();
        const Ref<FruitBall> lower = LayOut({3}).at(0);
        const Ref<FruitBall> upper = Drop(3, -2, 0);
        ASSERT_TRUE(RunUntil([&] { return Dying(upper); }));
        // Lets the merge get a few frames under way before one ball is destroyed. The other must
        // then return to its full size on the floor, with nothing scored.
        RunFrames(3);
        (takeUpper ? upper : lower)->object().Destroy();
        RunSeconds(2);
        const Rect ring = (takeUpper ? lower : upper)->RingBounds();
        EXPECT_NEAR(ring.min.y, -3.3, 0.03);
        EXPECT_NEAR(ring.size.y, 0.84, 0.06);
        EXPECT_EQ(LevelManager::Score, 0);
        // A fresh 3 dropped on the survivor shows that it can merge again.
        Drop(3, ring.center().x, 0);
        RunSeconds(2);
        EXPECT_EQ(levels(), Levels{4});
    }
}

TEST_F(MergeTest, ACoinBallIsCollectedOnceThoughSeveralNodesTouch) {
    const Ref<FruitBall> coin = Drop(kCoin, 0, -3.1f);
    EXPECT_TRUE(coin->adPic->active());
    EXPECT_FALSE(coin->numText->object().active());
    ASSERT_TRUE(RunUntil([&] { return !coin; }));
    EXPECT_EQ(level().effectNode->childCount(), 1);
}

TEST_F(MergeTest, MergesWithinASecondOfEachOtherAreCheered) {
    // Each call waits, reports a merge and tells whether the cheer is up. The third merge comes at
    // 1.1 seconds and the fourth 0.4 and 0.8 later, a gap of 1.2, so that one is not cheered.
    const auto cheersAfter = [this](double seconds) {
        RunSeconds(seconds);
        board.combo->Synthesis();
        return board.combo->uiCombo->object().active();
    };
    EXPECT_FALSE(cheersAfter(0));
    EXPECT_TRUE(cheersAfter(0.8));
    EXPECT_TRUE(cheersAfter(0.3));
    RunSeconds(0.4);
    EXPECT_FALSE(board.combo->uiCombo->object().active());
    EXPECT_FALSE(cheersAfter(0.8));
}

class PropTest : public BoardFixture {
protected:
    PropTest() {
        for (const auto type : {E_PropType::Eliminate, E_PropType::RainBall, E_PropType::BombBall}) {
            GameSave::Instance().PropDirty(type, 3, false);
        }
    }
    // Returns the stock left, so an unchanged number means that the use was refused, unless props
    // are infinite.
    static int Use(E_PropType type) {
        PropCtr::I->UseProp(type);
        return GameSave::Instance().GetPropNumByType(type);
    }
    // Pooled effects are switched off rather than destroyed, so the active ones are those not yet
    // given back.
    int effectsInUse() const {
        int count = 0;
        for (const Object* pool : board.pools->children())
            count += std::ranges::count_if(pool->children(), &Object::active);
        return count;
    }
};

TEST_F(PropTest, EliminateClearsTheThreeLowestLevelsAtAnyFrameRate) {
    for (const double frame : {1.0 / 60, 1.0 / 30, 1.0 / 8}) {
        level().StartGame();
        LayOut({2, 9, 5, 2, 7});
        const int left = Use(E_PropType::Eliminate);
        // A second use while the first still runs is refused and costs nothing. Levels 2, 5 and 7
        // go, and both 2s count, so the score is 2 + 2 + 5 + 7 = 16.
        EXPECT_EQ(Use(E_PropType::Eliminate), left);
        for (double time = 0; time < 1; time += frame) Loop::Step(frame);
        EXPECT_EQ(levels(), Levels{9});
        EXPECT_EQ(LevelManager::Score, 16);
        EXPECT_TRUE(GameWorldCtr::EliminatePropEnd);
        EXPECT_EQ(effectsInUse(), 0);
    }
    EXPECT_EQ(GameSave::Instance().GetPropNumByType(E_PropType::Eliminate), 0);
}

TEST_F(PropTest, EliminateNeedsANumberedBallAndOutlivesItsTarget) {
    LayOut({kRain});
    EXPECT_EQ(Use(E_PropType::Eliminate), 3);
    const Ref<FruitBall> target = Drop(1, 1);
    EXPECT_EQ(Use(E_PropType::Eliminate), 2);
    // Losing the target halfway must still end the prop and free its effects, without a score.
    target->object().Destroy();
    RunFrames(2);
    EXPECT_TRUE(GameWorldCtr::EliminatePropEnd);
    EXPECT_EQ(effectsInUse(), 0);
    EXPECT_EQ(LevelManager::Score, 0);
}

TEST_F(PropTest, ABombRemovesEveryBallOfTheLevelItTouches) {
    LayOut({4, 5, 4, 6, 4});
    Drop(kBomb, -2, 0);
    RunSeconds(2);
    EXPECT_EQ(levels(), (Levels{5, 6}));
    // The bomb lands on one 4 and takes all three, at 4 points each.
    EXPECT_EQ(LevelManager::Score, 12);
    EXPECT_EQ(effectsInUse(), 0);
}

TEST_F(PropTest, ABombEffectThatLostItsBallLetsGoOfThePooledObject) {
    const auto row = LayOut({4, 5, 6, 7, 4});
    board.world->Bomb(*Drop(kBomb, -2, 3), *row[0]);
    const Ref<Object> effect = board.pools->FindChild("BombEffect")->FindBelow("BombEffect", Among::Active);
    row[4]->object().Destroy();
    RunFrames();
    EXPECT_FALSE(effect->active());
    // Switching it on stands for another user taking it from the pool: the old bomb must no longer
    // touch it. The score of 4 comes from the ball that was still there.
    effect->SetActive(true);
    RunSeconds(1);
    EXPECT_TRUE(effect->active());
    EXPECT_EQ(LevelManager::Score, 4);
}

TEST_F(PropTest, ASpecialBallPushesTheHeldOneBackAndNeedsOneToPush) {
    const int held = level().targetFruit_cur->shape;
    EXPECT_EQ(Use(E_PropType::BombBall), 2);
    // The bomb has not reached the hand yet, so there is no ball to push back and rain keeps its
    // 3.
    EXPECT_EQ(Use(E_PropType::RainBall), 3);
    RunSeconds(0.1);
    EXPECT_EQ(level().targetFruit_cur->shape, kBomb);
    EXPECT_EQ(level().spawnFruitPoint_parent->childCount(), 1);
    EXPECT_EQ(level().nextBallNumText->text(), LevelManager::GetNumTextStr(held));

    PropCtr::I->SetInfiniteProp();
    EXPECT_EQ(Use(E_PropType::RainBall), 3);
    RunSeconds(0.1);
    EXPECT_EQ(level().targetFruit_cur->shape, kRain);
}

TEST_F(PropTest, TheBoardPutsEachSpecialBallInHandAndShiftsTheQueue) {
    struct Case {
        void (LevelManager::*create)();
        int shape;
    };
    for (const Case& each : std::vector<Case>{{&LevelManager::CreateRainPropBall, kRain},
                                              {&LevelManager::CreateBombPropBall, kBomb},
                                              {&LevelManager::CreateCoinBall, kCoin}}) {
        SCOPED_TRACE(each.shape);
        level().StartGame();
        RunSeconds(0.1);
        GameCtr& queue = GameCtr::I();
        const int held = queue.curBallShape;
        const int next = queue.nextBallShape;
        const Ref<FruitBall> before = level().targetFruit_cur;
        (level().*each.create)();
        RunSeconds(0.1);
        EXPECT_FALSE(before);
        EXPECT_EQ(level().targetFruit_cur->shape, each.shape);
        EXPECT_EQ(level().spawnFruitPoint_parent->childCount(), 1);
        // The queue moves back one place: a held 2 and a next 4 become special, 2, 4, and the
        // former third ball drops out.
        EXPECT_EQ((std::array{queue.curBallShape, queue.nextBallShape, queue.nextnextBallShape}),
                  (std::array{each.shape, held, next}));
        EXPECT_EQ(level().nextBallNumText->text(), LevelManager::GetNumTextStr(held));
    }
    EXPECT_FALSE(CoinBallCtrl::I().isGenerateCoinBall()) << "a coin ball put in hand is not the one that was due";
    EXPECT_EQ(TimesPlayed("prop_coinBall"), 1);
}

TEST_F(MergeTest, TheComboSoundIsOneOfTheEight) {
    // Forgets whatever was heard before, so that exactly the sixteen combo calls are counted.
    sounds.clear();
    for (int i = 0; i < 16; ++i) GameCtr::I().Audio_Combo();
    ASSERT_THAT(sounds, testing::SizeIs(16));
    for (const std::string& sound : sounds) EXPECT_THAT(sound, testing::MatchesRegex("Sfx_Combo_[1-8]"));
    EXPECT_THAT(std::set(sounds.begin(), sounds.end()), testing::SizeIs(testing::Gt(1))) << "drawn, not fixed";
}

}  // namespace
}  // namespace scenes
