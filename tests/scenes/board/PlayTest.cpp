/*
 * Plays the board with simulated pointer input and stepped frames, and checks how balls are aimed,
 * dropped, squashed, measured against the danger line and exploded at the end. The fixture has
 * already begun a game and put a ball in hand, so a test either uses that ball or adds its own
 * with Hang, Drop or LayOut. State moves on as the helpers run frames, so assertions in a row look
 * at one frozen moment. The seeded games at the end play to the finish and fail on a ball that is
 * flawed in two checks in a row.
 */
#include <fmt/core.h>

#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/physics/Joint.h"
#include "engine/render/LineRenderer.h"
#include "engine/tween/Tween.h"
#include "framework/audio/VibrationController.h"
#include "game/balls/JellyShape.h"
#include "game/board/GameCtr.h"
#include "game/board/ballLine.h"
#include "game/flow/GameSave.h"
#include "tests/engine/support/Touches.h"
#include "tests/scenes/support/BoardFixture.h"

namespace scenes {
namespace {

using namespace engine::test;

// Height of the floor in world units, where the aiming line ends if no ball lies below.
constexpr float kFloorY = -3.3f;
// Distance from the middle of the board to either side wall.
constexpr float kWallX = 2.5625f;

class PlayTest : public BoardFixture {
protected:
    /// A ball that hangs still at `y` and counts for the danger line.
    Ref<FruitBall> Hang(int shape, float y) const {
        // No BeginDrop follows, unlike in Drop, so the ball stays where it is put. The flag is set
        // by hand because the danger check passes over balls without it.
        FruitBall& ball = level().PlaceBall(shape, {0, y, 0});
        ball.hasPutOnGame = true;
        return ball;
    }

    /// What is wrong with the soft balls just now, by ball.
    std::map<EntityId, std::string> Flaws() const {
        // Holds one entry per ball: a later finding replaces an earlier one, so a ball that is
        // both folded and caught is reported as caught.
        std::map<EntityId, std::string> flaws;
        auto soft = balls();
        // Balls that are still rigid, with a core circle that is not live, are left out.
        std::erase_if(soft, [](const auto& ball) { return !ball->coreCircle->live(); });
        const auto radius = [](const auto& ball) { return 1.28f * ball->object().localScale().x; };
        for (const auto& ball : soft) {
            const Vector3 at = ball->object().position();
            if (std::abs(at.x) > kWallX || at.y < kFloorY) flaws[ball.id()] = "off the board";
            if (ball->IsFolded()) flaws[ball.id()] = "folded";
            for (const auto& other : soft) {
                // Distance as a share of both radii together, so 1 means just touching. Two balls
                // of scale 0.3 have radii of 0.384 and count as caught when their centres are
                // closer than 0.72 * 0.768, about 0.55. A ball compared with itself gives 0, which
                // the next condition excludes.
                const float apart = glm::distance(at, other->object().position()) / (radius(ball) + radius(other));
                if (other != ball && apart < 0.72f) flaws[ball.id()] = fmt::format("caught, {} apart", apart);
            }
        }
        return flaws;
    }
};

TEST_F(PlayTest, TheHeldBallFollowsThePointerAsFarAsTheWallAndDropsOnRelease) {
    const Ref<FruitBall> ball = level().targetFruit_cur;
    const int next = GameCtr::I().nextBallShape;
    // The centre must stop one radius short of the wall: at scale 0.3 that is 2.5625 - 0.384 =
    // 2.1785.
    const float limit = kWallX - 1.28f * LevelManager::GetBallScaleNum(ball->shape);
    const Vector2 edge(Screen::width() - 1, 1000);
    PressAt(edge);
    // The press alone brings the ball a third of the way; it eases towards the pointer, so the
    // wall is checked only after half a second.
    EXPECT_NEAR(ball->object().position().x, limit / 3, 1e-3);
    RunSeconds(0.5);
    EXPECT_NEAR(ball->RingBounds().max().x, kWallX, 1e-3);
    EXPECT_TRUE(ball->OrbGlowPs->active());
    EXPECT_NEAR(level().goLinePfb->lineRenderer->points[1].y, kFloorY, 0.02);

    ReleaseAt(edge);
    EXPECT_EQ(ball->body2d->velocity(), Vector2(0, -4));
    EXPECT_FALSE(level().goLinePfb->object().active());
    // The two waits bracket the arrival of the next ball: not yet after 0.55 seconds, in hand
    // after 0.65.
    RunSeconds(0.55);
    EXPECT_FALSE(level().CanUseProp());
    RunSeconds(0.1);
    EXPECT_EQ(level().targetFruit_cur->shape, next);

    const Ref<FruitBall> obstacle = Drop(10, 0, -2.5f);
    PressAt(Screen::size() / 2.0f);
    RunSeconds(1);
    EXPECT_NEAR(level().goLinePfb->lineRenderer->points[1].y, obstacle->RingBounds().max().y, 0.05);
    // Only the release by pointer counts here, although Drop has called BeginDrop on the obstacle
    // too.
    EXPECT_EQ(TimesPlayed("drop"), 1);
    EXPECT_GE(TimesPlayed("colliderWall"), 1);
}

TEST_F(PlayTest, APointerOnTheUINeitherAimsNorDrops) {
    const Vector2 button = CenterOf(*canvas->FindChild("prop_eliminate"));
    PressAt({540, 1000});
    // The press began on the open board, so aiming is under way and has to be called off when the
    // pointer slides onto the button.
    MovePointerTo(button);
    EXPECT_FALSE(level().goLinePfb->object().active());
    EXPECT_FALSE(level().targetFruit_cur->OrbGlowPs->active());
    ReleaseAt(button);
    EXPECT_EQ(level().targetFruit_cur->object().position().x, 0);
    EXPECT_TRUE(balls().empty());
}

TEST_F(PlayTest, ABallFallsRigidTurnsSoftOnLandingAndIsDrawnSquashed) {
    const Ref<FruitBall> ball = Drop(0, 0, 3);
    const auto drawnSize = [&] {
        Mesh mesh;
        ball->fruitSpriteRenderer->shaper->Shape(ball->fruitSprite, mesh);
        // Vertices 0, 6, 12 and 18 serve as the right, top, left and bottom of the outline, so the
        // differences below are the drawn width and height.
        const auto at = [&](int quarter) { return mesh.vertices.at(quarter * 6).position; };
        return Vector2(at(0).x - at(2).x, at(1).y - at(3).y);
    };
    RunSeconds(0.5);
    EXPECT_FALSE(ball->coreCircle->live());
    EXPECT_NEAR(ball->RingBounds().size.y, 2.56 * 0.3, 1e-3);
    ASSERT_TRUE(RunUntil([&] { return ball->coreCircle->live(); }));
    float flattest = 1;
    // The frame is run in the loop header, so each pass measures first and then steps. The minimum
    // catches the deepest squash, whichever of the 20 frames it falls in.
    for (int frame = 0; frame < 20; ++frame, RunFrames()) flattest = std::min(flattest, drawnSize().y / drawnSize().x);
    EXPECT_LT(flattest, 0.9);
    RunSeconds(2);
    EXPECT_NEAR(drawnSize().y / drawnSize().x, 1, 0.08);
}

TEST_F(PlayTest, AHingeBelowABallIsSwitchedWithItsRing) {
    const Ref<FruitBall> ball = Drop(0, 0, 3);
    // The joint is added disabled to a node while the ball is still rigid, so that only the ball's
    // own switching can make it live.
    auto& hinge = ball->object().Get<JellyShape>()->nodes.front()->Add<HingeJoint>();
    hinge.connectedBody = ball->body2d;
    hinge.SetEnabled(false);
    ASSERT_TRUE(RunUntil([&] { return ball->coreCircle->live(); }));
    EXPECT_TRUE(hinge.live());
    ball->SetStatic();
    EXPECT_FALSE(hinge.enabled());
}

TEST_F(PlayTest, AFoldedRingIsMadeRoundAgain) {
    const Ref<FruitBall> ball = LayOut({0}).at(0);
    for (const auto& node : ball->object().Get<JellyShape>()->nodes) {
        const Vector3 place = node->localPosition();
        // Mirrors the left half of the ring onto the right half, so that the outline doubles back
        // on itself.
        node->SetLocalPosition({std::abs(place.x), place.y, 0});
    }
    ASSERT_TRUE(ball->IsFolded());
    RunSeconds(1.5);
    EXPECT_FALSE(ball->IsFolded());
    EXPECT_NEAR(ball->RingBounds().size.x, 2.56 * 0.3, 0.04);
}

TEST_F(PlayTest, OnlyThreeHitsInARowEndTheGame) {
    const auto blinks = [this] { return IsTweening(level().dangerLine); };
    const Ref<FruitBall> ball = Hang(0, 1.5f);
    RunSeconds(1);
    EXPECT_FALSE(blinks());
    ball->object().SetPosition({0, 1.6f, 0});
    RunSeconds(0.3);
    EXPECT_TRUE(blinks());

    ball->object().SetPosition({0, 2.4f, 0});
    // No frames run in this loop, so only these calls are counted. The longest run of hits is two,
    // and the last miss clears it, which also stops the blinking.
    for (const bool counts : {true, false, true, true, false}) {
        ball->hasPutOnGame = counts;
        level().CheckDanger();
    }
    EXPECT_FALSE(blinks());
    RunSeconds(2);
    EXPECT_FALSE(level().isGameOver);
    ball->hasPutOnGame = true;
    RunSeconds(0.8);
    EXPECT_TRUE(level().isGameOver);
}

TEST_F(PlayTest, TheEndExplodesTheBallsFromTheTopAndKeepsAHigherScore) {
    GameSave::Instance().SetHighScore(311);
    Hang(7, 0);
    Hang(2, 2.4f);
    Hang(FruitBall::RainBallIndex, -1);
    ASSERT_TRUE(RunUntil([] { return events.back() == "GameOver"; }));
    EXPECT_FALSE(level().targetFruit_cur);
    AimAndRelease(0.5f);
    // The topmost ball, shape 2 at height 2.4, has gone first and scored 2. The pointer input in
    // between had no ball to drop.
    EXPECT_EQ(LevelManager::Score, 2);
    RunSeconds(0.4);
    // Shape 7 follows: 2 + 7 = 9.
    EXPECT_EQ(LevelManager::Score, 9);
    RunSeconds(2.1);
    EXPECT_EQ(events.back(), "GameOver");
    RunSeconds(0.1);
    EXPECT_EQ(events, (std::vector<std::string>{"Game_Start", "GameOver", "GameShowResult"}));
    // The rain ball brings the other 300, and 309 stays below the stored 311, so no new record is
    // set.
    EXPECT_EQ(LevelManager::Score, 309);
    EXPECT_FALSE(GameCtr::I().isMaxScore);

    // A ball that is still popping in as the game ends is exploded too.
    level().StartGame();
    level().CreateLevelUpFruit(49, {0, 0, 0});
    Hang(10, 1);
    // The end is forced by hand, with no frame run since the new ball was created, so that ball is
    // still popping in.
    level().isGameOver = true;
    level().FinishGame();
    RunSeconds(3.1);
    EXPECT_TRUE(GameCtr::I().isMaxScore);
    EXPECT_EQ(GameSave::Instance().HighScore(), 315);
    EXPECT_EQ(level().fruitNode->childCount() + level().fruitSpriteObjNode->childCount(), 0);
}

TEST_F(PlayTest, APileThatIsLeftAloneComesToRest) {
    for (int i = 0; i < 30; ++i) {
        // Shapes 0 to 29 are all different, so the pile holds no pair of equal balls and all 30
        // must still be there below.
        Drop(i, Random::Range(-2.0f, 2.0f), 3.2f);
        RunSeconds(0.5);
    }
    ASSERT_EQ(balls().size(), 30U);
    const auto sleeps = [](const auto& ball) { return ball->body2d->sleeping(); };
    EXPECT_TRUE(RunUntil([&] { return std::ranges::all_of(balls(), sleeps); }, 30));
}

class RandomGameTest : public PlayTest, public testing::WithParamInterface<int> {};

TEST_P(RandomGameTest, EndsWithNoBallLostOrCaughtAndLeavesNothingBehind) {
    // Seeded after the fixture has begun the game, so the seed governs what is drawn from here on.
    Random::Seed(GetParam());
    VibrationController::CreateInstance();
    // Taken after the vibration controller is created, so that its object belongs to the baseline
    // compared at the end.
    const std::array before{Object::count(), Tweens::count(), Tasks::count()};
    std::map<EntityId, std::string> flawed;
    for (int drop = 0; !level().isGameOver; ++drop) {
        // Stops a game that would never end by itself.
        ASSERT_LT(drop, 2000);
        AimAndRelease(Random::Range(0.0f, 1.0f));
        RunSeconds(0.6);
        // Flaws() is evaluated first, then swapped in, so `earlier` holds the previous drop's
        // findings. A ball may be squeezed for a moment; it fails only if it is flawed in two
        // checks in a row, even with different flaws.
        const auto earlier = std::exchange(flawed, Flaws());
        for (const auto& [ball, flaw] : flawed) EXPECT_FALSE(earlier.contains(ball)) << flaw << " at drop " << drop;
    }
    RunSeconds(7);
    EXPECT_EQ(events.back(), "GameShowResult");
    EXPECT_EQ(GameSave::Instance().HighScore(), LevelManager::Score);

    level().StartGame();
    RunSeconds(1);
    // The tips and effects are gone, and a new ball is in hand.
    EXPECT_EQ((std::array{Object::count(), Tweens::count(), Tasks::count()}), before);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomGameTest, testing::Values(8, 12, 15));

}  // namespace
}  // namespace scenes
