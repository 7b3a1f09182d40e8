#pragma once

#include "engine/core/Object.h"
#include "scenes/Floor.h"

namespace scenes {

void BuildReferralWindow(Object& shelf);

}  // namespace scenes
