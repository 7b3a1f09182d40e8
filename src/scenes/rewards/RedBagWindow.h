#pragma once

#include "scenes/theme/Placing.h"

namespace scenes {

/// The template of `UIRBGainRedBag`.
void BuildRedBagWindow(Object& shelf);

}  // namespace scenes
