#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "scenes/Floor.h"

namespace scenes {

void BuildCoinBallOffer(Object& shelf);
void BuildInteractiveAdWindow(Object& shelf);
/// A hidden panel on `layer`. Returns the button that shows it, which is put in `menu`.
Button& BuildAdTestPanel(Object& layer, Object& menu);

}  // namespace scenes
