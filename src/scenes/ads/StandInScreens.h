#pragma once

// Templates for the app to hand to the stand-ins, which find their parts by name. Each has a canvas of its own.

#include "engine/core/Object.h"
#include "scenes/Floor.h"

namespace scenes {

Object& BuildStandInAdTemplate();
Object& BuildWebPanelTemplate();

}  // namespace scenes
