#pragma once

#include "engine/core/Object.h"
#include "scenes/Floor.h"

namespace scenes {

/// Fills an inactive `root` with the board, the main screen and all windows.
void BuildGameScene(Object& root);

}  // namespace scenes
