/*
 * Keeps the queue of three coming balls, the highest level reached and the score table, and plays
 * the feedback for merges. `Init` fills the queue, `RefreshNext` moves it on, and
 * `RefreshUseOtherBallShape` pushes a special ball in at the front. New entries are drawn from a
 * list that `GetFruitOrderList` picks by `curMaxLvBall`, so the balls on offer rise with the
 * player's progress.
 */
#include "game/board/GameCtr.h"

#include "engine/core/Clock.h"
#include "engine/core/Lasting.h"
#include "engine/core/Random.h"
#include "engine/tween/Path.h"
#include "framework/audio/AudioManager.h"
#include "framework/audio/VibrationController.h"
#include "game/balls/FruitBall.h"
#include "game/board/CoinBallCtrl.h"
#include "server/analytics/ThinkingAnalyticsManager.h"

namespace game {
namespace {

constexpr std::int64_t kVibrationPauseMilliseconds = 5000;
/// The highest level made up to which each of the fixed spawn tables serves.
constexpr std::array kTableLimits{4, 6, 9, 12};
/// Beyond those, how far below the highest level made the draws lie.
constexpr std::array kDistancesBelowBest{10, 9, 9, 8, 8, 8, 8, 7, 7, 7, 7, 6, 6, 5, 4};

template <class T>
T Draw(const std::vector<T>& choices) {
    // `choices` must not be empty, as `at` would throw.
    return choices.at(Random::Range(0, static_cast<int>(choices.size())));
}

}  // namespace

// Indexed by level: 9 gives 9 points, 10 gives 15, 49 gives 210 and 50 gives 300.
const std::array<int, 51> GameCtr::ScoreWatermalonList{
    0,   1,   2,   3,   4,   5,   6,   7,   8,   9,   15,  20,  25,  30,  35,  40,  45,
    50,  55,  60,  65,  70,  75,  80,  85,  90,  95,  100, 105, 110, 115, 120, 125, 130,
    135, 140, 145, 150, 155, 160, 165, 170, 175, 180, 185, 190, 195, 200, 205, 210, 300,
};

// A level's repeats are its weight: in the first table 0 fills four of eight places and 2 only
// one.
const std::array<std::vector<int>, 4> GameCtr::WatermalonOrderList{{
    {0, 0, 0, 0, 1, 1, 1, 2},
    {1, 1, 2, 2, 3, 3, 3, 3, 4},
    {2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5, 6, 7},
    {3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 6, 6, 7, 7, 8, 9, 10},
}};

GameCtr& GameCtr::I() {
    return Lasting<GameCtr>();
}

GameCtr::GameCtr()
    : eliminateArr{E_AudioType::Eliminate_0, E_AudioType::Eliminate_1},
      comboArr{E_AudioType::Combo_1, E_AudioType::Combo_2, E_AudioType::Combo_3, E_AudioType::Combo_4,
               E_AudioType::Combo_5, E_AudioType::Combo_6, E_AudioType::Combo_7, E_AudioType::Combo_8} {}

void GameCtr::Init() {
    // Reset before the list is fetched, so that a new game draws from the first table.
    curMaxLvBall = 0;
    isMaxScore = false;
    const std::vector<int> levels = GetFruitOrderList();
    curBallShape = Draw(levels);
    nextBallShape = Draw(levels);
    nextnextBallShape = Draw(levels);
}

std::vector<int> GameCtr::GetFruitOrderList() const {
    for (std::size_t table = 0; table < kTableLimits.size(); ++table) {
        if (curMaxLvBall <= kTableLimits[table]) return WatermalonOrderList[table];
    }
    std::vector<int> levels;
    // Reached only from level 13 on, where the draws run from 13 - 10 = 3 to 13 - 4 = 9. None can
    // be negative.
    for (const int distance : kDistancesBelowBest) levels.push_back(curMaxLvBall - distance);
    return levels;
}

void GameCtr::RefreshNext() {
    constexpr int kCoin = FruitBall::CoinBallIndex;
    curBallShape = nextBallShape;
    nextBallShape = nextnextBallShape;
    // Tested after the queue has moved up. The coin flag stays raised until the coin ball is
    // dropped, so without these tests a second one could join the queue.
    const bool coinIsDue = CoinBallCtrl::I().isGenerateCoinBall() && curBallShape != kCoin && nextBallShape != kCoin;
    nextnextBallShape = coinIsDue ? kCoin : Draw(GetFruitOrderList());
}

void GameCtr::RefreshUseOtherBallShape(int otherShape) {
    // Copied from the back forwards, or values would be overwritten. A queue of 1, 2, 3 given a
    // bomb becomes 998, 1, 2, and the 3 is lost.
    nextnextBallShape = nextBallShape;
    nextBallShape = curBallShape;
    curBallShape = otherShape;
}

int GameCtr::GetScoreNum(int shape) const {
    if (shape == FruitBall::BombBallIndex || shape == FruitBall::CoinBallIndex) return 0;
    // The clamp keeps the index inside the table, whatever the shape.
    return ScoreWatermalonList[std::clamp(shape, 0, FruitBall::MaxBallIndex)];
}

void GameCtr::RefreshMaxLv(int lv) {
    // The highest level never falls here. The events below are sent on every call, even when it
    // has not risen.
    curMaxLvBall = std::max(curMaxLvBall, lv);
    const Ref<ThinkingAnalyticsManager> analytics = ThinkingAnalyticsManager::I;
    if (!analytics) return;
    analytics->TrackLevelUpEvent(curMaxLvBall);
    analytics->TrackLoginEvent(curMaxLvBall);
}

void GameCtr::Vibrate() {
    const std::int64_t now = Clock::LocalMilliseconds();
    // A gap of exactly 5000 ms is still too short. The pause starts over even if vibration is
    // switched off.
    if (now - lastVibrateTime <= kVibrationPauseMilliseconds) return;
    lastVibrateTime = now;
    if (VibrationController::Instance().canVibrate) VibrationController::Instance().Impact();
}

void GameCtr::Audio_Eliminate() const {
    AudioManager::Instance().Play(Draw(eliminateArr));
}

void GameCtr::Audio_Combo() const {
    // The sound is drawn at random and doesn't depend on the length of the combo.
    AudioManager::Instance().Play(Draw(comboArr));
}

float GameCtr::CalculateTotalLength(std::span<const Vector3> path) const {
    return LengthAlong(path);
}

}  // namespace game
