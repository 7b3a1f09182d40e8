#pragma once

#include "engine/core/Object.h"
#include "scenes/Floor.h"

namespace scenes {

/// Fills an inactive `root` with the logo and the bar, while orbs pile up below.
void BuildLoaderScene(Object& root);

}  // namespace scenes
