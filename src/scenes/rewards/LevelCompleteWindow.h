/*
 * Declares the builder that adds the level-complete popup to a shelf.
 */
#pragma once

#include "engine/core/Object.h"
#include "scenes/Floor.h"

namespace scenes {

void BuildLevelCompleteWindow(Object& shelf);

}  // namespace scenes
