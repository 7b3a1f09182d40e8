/*
 * Fills one amount cell and recolours it as its toggle changes. Init keeps copies of the provider
 * and the item, which the page reads back from the chosen cell when the player withdraws. An item
 * with no times left is greyed and its toggle locked.
 */
#include "rewards/cashout/UIWithdrawCashItem.h"

#include "engine/culture/FormatText.h"
#include "kit/index/UIFrameIndex.h"

namespace rewards {

void UIWithdrawCashItem::Init(const PaymentProviders& provider, const PaymentProviderItem& inData) {
    data = inData;
    paymentProviders = provider;
    txtValue->SetText(FormatText("{0} {1}", data.currencyCode, data.amount));
    txtLeftTip->SetText(FormatText("{0}/d", data.allTimes));
    remainTimes->SetText(FormatText("({0}/{1})", data.remainTimes, data.allTimes));
    if (customMark) customMark->SetActive(data.type == PaymentProviderItem::kTypedAmount);
    ShowPrice();
    GrayState(IsUsedUp());

    // Cells are refilled again and again. Without the removal each Init would add one more
    // listener, and ShowChosen would run several times for one change.
    toggle().onValueChanged.RemoveListenersOf(this);
    toggle().onValueChanged.Listen(this, &UIWithdrawCashItem::ShowChosen);
}

void UIWithdrawCashItem::ShowPrice() {
    const bool withCommission = data.commissionSwitch == 1;
    // With 1000 coins and a commission of 200 this shows 1200, and `ConsumeCoins` shows
    // "1000+200". Widening the first operand makes the sum 64 bits wide.
    coins->SetText(ToText(std::int64_t{data.coin} + (withCommission ? data.commissionCoin : 0)));
    ConsumeCoins->object().SetActive(withCommission);
    commission->object().SetActive(withCommission);
    if (withCommission) {
        ConsumeCoins->SetText(FormatText("{0}+{1}", data.coin, data.commissionCoin));
        commission->SetText(FormatText("Commission:{0}", data.commissionAmount));
    }
    // The plate is picked before its frame, because ShowPlate works on whichever child is current.
    xian->SetIndex(withCommission ? 0 : 1);
    // This plate may have been hidden when the toggle last changed.
    ShowPlate(toggle().isOn());

    // Both share one height, so the times left and the price stay level with each other.
    const float y = withCommission ? kPriceYWithCommission : kPriceY;
    remainTimes->object().SetLocalPosition({kTimesX, y, 0});
    coins->object().parent()->SetLocalPosition({kPriceX, y, 0});
}

void UIWithdrawCashItem::GrayState(bool isGray) {
    AmountInk::ShowUsedUp(object(), *txtValue, isGray);
}

void UIWithdrawCashItem::RefrshColor() {
    txtValue->SetColor(toggle().isOn() ? kWhite : AmountInk::kOffered);
}

void UIWithdrawCashItem::ShowChosen(bool chosen) {
    for (const Ref<Text>& text : {txtValue, remainTimes, coins, ConsumeCoins, commission}) {
        text->SetColor(chosen ? kChosenInk : kPlainInk);
    }
    Consume->SetColor(chosen ? kChosenInk : kPlainLabelInk);
    // The cell whose last withdrawal has just been made is let go after it is refilled, and must stay grey.
    if (IsUsedUp() && !chosen) txtValue->SetColor(AmountInk::kUsedUp);
    ShowPlate(chosen);
}

void UIWithdrawCashItem::ShowPlate(bool chosen) {
    xian->GetCurrentChild()->Get<UIFrameIndex>()->SetIndex(chosen ? 1 : 0);
}

}  // namespace rewards
