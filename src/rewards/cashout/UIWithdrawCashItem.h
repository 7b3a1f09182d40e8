#pragma once

#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "kit/index/UISwitchChild.h"
#include "rewards/Floor.h"
#include "rewards/cashout/AmountInk.h"
#include "server/records/WithdrawalRecords.h"

namespace rewards {

/// One amount that can be withdrawn. Its object also carries the toggle that chooses it.
class UIWithdrawCashItem : public Behaviour<UIWithdrawCashItem> {
public:
    // The colours of the texts once the cell has been chosen, and once it has been let go again.
    static constexpr Color kChosenInk = Color::Rgb(0xE98004);
    static constexpr Color kPlainInk = kBlack;
    static constexpr Color kPlainLabelInk = Color::Rgb(0x5B5B5B);
    // Where `remainTimes` and the parent of `coins` are put, each within its parent.
    static constexpr float kTimesX = -75.4282f;
    static constexpr float kPriceX = -13;
    static constexpr float kPriceY = -113;
    static constexpr float kPriceYWithCommission = -124.7f;

    Ref<Text> txtValue;
    /// How often a day it can be withdrawn, and how many of those times are left.
    Ref<Text> txtLeftTip;
    Ref<Text> remainTimes;
    /// The whole price, and the label in front of it.
    Ref<Text> coins;
    Ref<Text> Consume;
    /// Only with a commission: the price in its two parts, and the commission in money.
    Ref<Text> ConsumeCoins;
    Ref<Text> commission;
    /// The plate below the price with (0) and without (1) a commission. Each has a frame for off and one for on.
    Ref<UISwitchChild> xian;
    /// Optional. Shown for an amount that the player types.
    Ref<Object> customMark;

    PaymentProviders paymentProviders;
    PaymentProviderItem data;

    /// Leaves the toggle on or off as it is. A used-up item is grey and cannot be chosen.
    void Init(const PaymentProviders& provider, const PaymentProviderItem& inData);
    void GrayState(bool isGray);
    void RefrshColor();

    Toggle& toggle() const { return *object().Get<Toggle>(); }

private:
    bool IsUsedUp() const { return data.remainTimes == 0; }
    void ShowPrice();
    void ShowChosen(bool chosen);
    void ShowPlate(bool chosen);
};

}  // namespace rewards
