#pragma once

#include "scenes/Stage.h"

namespace scenes {

struct Board;

/// What answers the player for a moment: score tips, message tips, the combo's cheer and the sparkle under the finger.
void BuildFeedback(const Stage& stage, const Board& board);

}  // namespace scenes
