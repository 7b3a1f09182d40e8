#pragma once

#include <optional>
#include <vector>

#include "app/playtest/Driver.h"
#include "engine/core/Random.h"
#include "engine/json/Record.h"

namespace app {

/// Plays the board through the pointer, and sets it up for a test. What cannot be done throws `PlaytestError`.
class BoardPlayer {
public:
    /// In world units; the size is measured on the ring.
    struct Ball {
        int level = 0;
        float x = 0, y = 0, width = 0, height = 0;
        JSON_RECORD(Ball, (), level, x, y, width, height)
    };

    explicit BoardPlayer(Driver& driver) : driver_(driver), random_(driver.seed() + 1) {}

    static int score();
    static std::optional<int> heldLevel();
    static std::vector<Ball> balls();

    /// `x` runs from 0 at the screen's left edge to 1 at its right.
    void Drop(float x);
    /// The same without waiting. False if no ball is held, or the pointer could not get at the board.
    bool TryDrop(float x);
    void Hold(int level);
    void Place(int level, Vector2 position);
    void SetProps(int count);
    /// Drops a ball a second at random until the time is up or the game ends, and turns down whatever is offered.
    void Play(double seconds);

private:
    void AwaitHeldBall();
    /// Presses the close control of the offer or ad on top, if that is ready. False if there is none to close.
    bool DismissOffer();

    Driver& driver_;
    RandomSource random_;
};

}  // namespace app
