#pragma once

#include "game/Floor.h"

namespace game {

/// The game's names on the event bus. None carries arguments.
struct GlobalEvents {
    static constexpr const char* Game_Start = "Game_Start";
    /// The danger line has ended the game; the final explosion is still to come.
    static constexpr const char* GameOver = "GameOver";
    /// The explosion is over and the score is final.
    static constexpr const char* GameShowResult = "GameShowResult";
    static constexpr const char* RefreshLanguage = "RefreshLanguage";
    static constexpr const char* PropData_Dirty = "PropData_Dirty";
};

}  // namespace game
