#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/Floor.h"

namespace engine {
class Object;
}

namespace game {

/// The state of one game beside the board itself: the queue of balls to come and how far the player has got.
/// A ball's level is called its shape; see `FruitBall` for the special ones.
class GameCtr {
public:
    static GameCtr& I();

    /// The points for a merge, by level.
    static const std::array<int, 51> ScoreWatermalonList;
    /// What the next ball is drawn from, as the game goes on. A repeated level is the more likely.
    static const std::array<std::vector<int>, 4> WatermalonOrderList;

    Ref<Object> trsGameMainRoot;
    /// The held ball, the one in the preview, and the one after that.
    int curBallShape = 0;
    int nextBallShape = 0;
    int nextnextBallShape = 0;
    /// The highest level that merging has made in this game.
    int curMaxLvBall = 0;
    /// The game that has just ended beat the high score.
    bool isMaxScore = false;
    /// In milliseconds of the local clock.
    std::int64_t lastVibrateTime = 0;
    std::vector<std::string> eliminateArr;
    std::vector<std::string> comboArr;

    GameCtr();

    /// Begins a game with three fresh draws.
    void Init();
    std::vector<int> GetFruitOrderList() const;
    /// Moves the queue up after a drop. It holds one coin ball at most.
    void RefreshNext();
    /// Puts a special ball at the head of the queue; the last one falls off.
    void RefreshUseOtherBallShape(int otherShape);
    int GetScoreNum(int shape) const;
    void RefreshMaxLv(int lv);

    /// At most once in five seconds.
    void Vibrate();
    void Audio_Eliminate() const;
    void Audio_Combo() const;

    float CalculateTotalLength(std::span<const Vector3> path) const;
};

}  // namespace game
