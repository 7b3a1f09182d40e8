#pragma once

#include "rewards/cashout/UIWithdrawCashItem.h"
#include "scenes/theme/Placing.h"

namespace scenes {

inline const Vector2 kAmountCellSize{480, 252};

/// The card of one amount that can be withdrawn, with its toggle on the same object.
UIWithdrawCashItem& AmountCell(theme::Node parent, std::string name);

}  // namespace scenes
