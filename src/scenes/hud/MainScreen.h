#pragma once

#include "engine/core/Object.h"
#include "scenes/Floor.h"

namespace scenes {

struct Board;

/// The places that the main screen keeps free for the rewards. Both close with it at the end of a game.
struct MainScreen {
    /// Covers the screen. The balances pin themselves to its upper left corner: they have the first 130 pixels up to
    /// 920 from the left, and below that the left 370.
    Object& balances;
    /// Covers the screen, above the controls: for what flies across it.
    Object& sky;
};

/// The window `UIGameMain`, open, with the score and the preview handed to the board.
MainScreen BuildMainScreen(Object& windows, const Board& board);

}  // namespace scenes
