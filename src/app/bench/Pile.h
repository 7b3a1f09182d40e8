#pragma once

#include "app/playtest/Driver.h"

namespace app {

/// Starts a new game with `count` soft balls that have just landed and may not sleep, between walls far enough apart to
/// keep them below the danger line. No two neighbours share a level.
void PileUp(Driver& game, int count);

/// Runs until the pile has come to rest and its effects have faded.
void LetPileSleep(Driver& game);

int CountSoftBalls();

}  // namespace app
