#pragma once

#include "engine/core/Object.h"
#include "scenes/Floor.h"

namespace scenes {

void BuildSettingsWindow(Object& shelf);

}  // namespace scenes
