#pragma once

#include <deque>
#include <map>
#include <string>

#include "app/playtest/Playtest.h"

namespace soak {

/// Does whatever a finger can, in no sensible order.
class RandomPlayer {
public:
    explicit RandomPlayer(app::Playtest& game) : game_(game), driver_(game.driver()), random_(driver_.seed() + 3) {}

    void Act();
    /// Only closes things, as someone would who wants to get on with the game. False if no ball could be dropped within
    /// `seconds`.
    bool FindWayOut(double seconds);

    /// The latest, oldest first.
    const std::deque<std::string>& actions() const { return actions_; }
    /// How often each window, and the ad, was on top when the player acted.
    const std::map<std::string, int>& visits() const { return visits_; }

private:
    void TapAControl();
    void Swipe();
    void FillInputs();
    void Minimise();
    void Tap(const engine::Object& control);
    void Note(std::string action);

    app::Playtest& game_;
    app::Driver& driver_;
    engine::RandomSource random_;
    /// Spells of playing, in which games get to their end, take turns with spells of trying out the windows.
    bool keenOnTheBoard_ = false;
    std::deque<std::string> actions_;
    std::map<std::string, int> visits_;
};

}  // namespace soak
