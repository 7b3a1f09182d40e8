#pragma once

// What the red bags add to the main screen.

#include "scenes/theme/Placing.h"

namespace scenes {

/// `RpInfoRoot`, in the upper left corner of `balances`.
void BuildBalancePanel(Object& balances);
/// `TopRoot` and its winged box, which crosses `sky`.
void BuildTreasureBox(Object& sky);

}  // namespace scenes
