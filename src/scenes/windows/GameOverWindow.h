#pragma once

#include "engine/core/Object.h"
#include "scenes/Floor.h"

namespace scenes {

void BuildGameOverWindow(Object& shelf);

}  // namespace scenes
