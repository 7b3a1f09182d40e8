#pragma once

#include "scenes/theme/Placing.h"

namespace scenes {

/// The template of `UIGuideTutorial`.
void BuildTutorialWindow(Object& shelf);

}  // namespace scenes
