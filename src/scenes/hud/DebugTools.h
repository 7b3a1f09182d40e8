#pragma once

#include "engine/core/Object.h"
#include "scenes/Floor.h"

namespace scenes {

/// The frame-rate governor, and with the Debug setting the test button and its panel.
void BuildTestRoot(Object& layer);
/// Hidden, on a canvas of its own.
Object& BuildLogConsole(Object& root);

}  // namespace scenes
