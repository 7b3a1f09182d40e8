#pragma once

#include <functional>

#include "app/playtest/Playtest.h"

namespace app {

/// Plays a game that has just been launched through what is dear the first time: the loader, the windows in Chinese,
/// which has the most new glyphs, and the props on a full board. It calls `legDone` with the name of each leg.
void TakeTour(Playtest& game, const std::function<void(const char* leg)>& legDone);

}  // namespace app
