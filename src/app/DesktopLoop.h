#pragma once

#include "app/Options.h"

namespace app {

/// Plays the game in a window, in real time, until it quits.
void PlayOnDesktop(const Options& options);

}  // namespace app
