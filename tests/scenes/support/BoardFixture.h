#pragma once

#include <gtest/gtest.h>

#include "game/balls/FruitBall.h"
#include "game/board/LevelManager.h"
#include "scenes/board/Board.h"
#include "tests/engine/support/Frames.h"

namespace scenes {

/// The real board under the barest screen that it can work with, its first game begun and the first ball in hand.
class BoardFixture : public testing::Test {
protected:
    /// Where a small ball's centre is when it lies on the floor.
    static constexpr float kOnFloor = -2.9f;

    BoardFixture();
    void TearDown() override;

    LevelManager& level() const { return *board.level; }
    std::vector<Ref<FruitBall>> balls() const { return FruitBall::AllInPlay(*level().fruitNode); }
    /// Lowest first.
    std::vector<int> levels() const;
    Ref<FruitBall> Drop(int shape, float x, float y = kOnFloor) const;
    /// Lays balls side by side on the floor, not touching, and lets them settle.
    std::vector<Ref<FruitBall>> LayOut(const std::vector<int>& shapes) const;
    /// Holds the pointer at that share of the screen's width until the ball is there, and lets go.
    void AimAndRelease(float share) const;
    int TimesPlayed(std::string_view sound) const;

    Board board;
    Ref<Object> canvas;
    std::vector<std::string> sounds;
    /// The game's events so far.
    static inline std::vector<std::string> events;
};

}  // namespace scenes
