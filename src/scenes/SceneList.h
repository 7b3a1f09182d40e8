#pragma once

#include "scenes/Floor.h"

namespace scenes {

/// Makes the game's scenes known to the engine. The loader has the index 0.
void RegisterScenes();

}  // namespace scenes
