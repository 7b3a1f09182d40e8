/*
 * Fills the board with a wanted number of balls for a measurement. `PileUp` waits for the game to
 * begin, moves the walls apart, places the balls on a staggered grid and runs frames until all of
 * them count as soft. `LetPileSleep` belongs after it, as it lifts the ban on sleeping that
 * `PileUp` sets.
 */
#include "app/bench/Pile.h"

#include "engine/physics/PhysicsWorld.h"
#include "game/balls/FruitBall.h"
#include "game/board/LevelManager.h"
#include "game/board/UIWall.h"

namespace app {
namespace {

constexpr int kRows = 5;
/// The levels repeat after this many balls, which is many columns further on.
constexpr int kLevels = 50;
/// Room for the largest ball.
constexpr float kPitch = 1.2f;
constexpr float kLowestRowY = -2.7f;
/// Every other row is shifted, so that the columns fall into a heap.
constexpr float kStagger = 0.1f;
constexpr double kSecondsToRest = 30;

// Relies on the order of the box colliders: the first goes to the left, the second to the right,
// and the third is stretched to the width between them.
void MoveWalls(float width) {
    const auto boxes = LevelManager::Instance->object().parent()->GetBelow<UIWall>()->object().GetAll<BoxCollider>();
    boxes.at(0)->SetOffset({-(width + UIWall::kWallWidth) / 2, 0});
    boxes.at(1)->SetOffset({(width + UIWall::kWallWidth) / 2, 0});
    boxes.at(2)->SetSize({width, boxes.at(2)->size().y});
}

}  // namespace

void PileUp(Driver& game, int count) {
    const auto ballInHand = [] { return LevelManager::Instance && LevelManager::Instance->CanUseProp(); };
    if (!game.WaitUntil(ballInHand)) throw PlaytestError("the game does not begin");
    LevelManager& level = *LevelManager::Instance;
    level.StartGame();
    game.Step();

    // Rounds up: 12 balls make (12 + 4) / 5 = 3 columns and a width of 3 * 1.2 + 0.1 = 3.7.
    const int columns = (count + kRows - 1) / kRows;
    const float width = static_cast<float>(columns) * kPitch + kStagger;
    MoveWalls(width);
    for (int i = 0; i < count; ++i) {
        // Fills column by column from the lowest row up: ball 7 goes to column 1, row 2.
        const Vector2 cell(i / kRows, i % kRows);
        // At a width of 3.7 the even rows start at x = (1.2 - 3.7) / 2 = -1.25, the odd ones at
        // -1.15.
        const Vector2 first((kPitch - width) / 2 + (i % kRows % 2 == 0 ? 0 : kStagger), kLowestRowY);
        level.PlaceBall(i % kLevels, {first + cell * kPitch, 0}).SetDynamicPopEnd();
    }
    PhysicsWorld::Get().UpToDate().SetAllowSleeping(false);
    if (!game.WaitUntil([count] { return CountSoftBalls() == count; })) throw PlaytestError("the balls do not land");
}

void LetPileSleep(Driver& game) {
    PhysicsWorld::Get().UpToDate().SetAllowSleeping(true);
    // A fixed time; whether the bodies do sleep by then is not asked.
    game.Wait(kSecondsToRest);
}

int CountSoftBalls() {
    const auto balls = FruitBall::AllInPlay(*LevelManager::Instance->fruitNode);
    return static_cast<int>(std::ranges::count_if(balls, [](const auto& ball) { return ball->coreCircle->live(); }));
}

}  // namespace app
