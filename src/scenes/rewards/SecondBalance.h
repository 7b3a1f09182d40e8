#pragma once

// The looks of the second balance. Each of them says that it is for display only.

#include "engine/core/Object.h"
#include "scenes/Floor.h"

namespace scenes {

/// `balances` covers the main screen.
void BuildSecondBalancePanel(Object& balances);
/// Its progress popup, its withdrawal page and the level-complete window.
void BuildSecondBalanceWindows(Object& shelf);

}  // namespace scenes
