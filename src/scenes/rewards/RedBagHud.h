#pragma once

// What the red bags add to the main screen.

#include "scenes/theme/Placing.h"

namespace scenes {

/// `RpInfoRoot`, in the upper left corner of `balances`.
void BuildBalancePanel(Object& balances);
/// `TopRoot` and its winged box, whose button crosses `sky` while the box is seen in `world`.
void BuildTreasureBox(Object& sky, Object& world);

}  // namespace scenes
