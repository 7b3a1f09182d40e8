#pragma once

#include "rewards/cashout/UIWithdrawCashItem.h"
#include "scenes/theme/Placing.h"

namespace scenes {

/// Three rows of two fill the cash-out page, however high the screen is.
Vector2 AmountCellSize();

/// The card of one amount that can be withdrawn, with its toggle on the same object.
UIWithdrawCashItem& AmountCell(theme::Node parent, std::string name);

}  // namespace scenes
