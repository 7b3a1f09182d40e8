/*
 * Leaves both the reading of a colour and the greying of the item to `AmountInk`.
 */
#include "rewards/frb/screens/UIFRBWithdrawCashItem.h"

#include "rewards/cashout/AmountInk.h"

namespace rewards {

Color UIFRBWithdrawCashItem::htmlToColor(std::string_view hex) {
    return AmountInk::FromHtml(hex);
}

void UIFRBWithdrawCashItem::GrayState(bool isGray) {
    AmountInk::ShowUsedUp(object(), *txtValue, isGray);
}

}  // namespace rewards
