#pragma once

#include "app/playtest/Driver.h"

namespace app {

/// Starts a new game with `count` soft balls that have settled and may not sleep, between walls far enough apart to
/// keep them below the danger line. No two neighbours share a level. Throws if the pile does not stay as it was laid.
void PileUp(Driver& game, int count);

}  // namespace app
