#pragma once

#include "engine/core/Object.h"
#include "rewards/Floor.h"

namespace engine {
class Text;
}

namespace rewards {

/// The bubble that says how much money is still missing for the next withdrawal.
class WithdrawTips : public Behaviour<WithdrawTips> {
public:
    Ref<Text> curDifferenceMoney;
    Ref<Text> curWithdraw;

    /// Fills it, and hides it if no amount is left to withdraw.
    void Init();
    /// The first provider's first amount that is not used up; 0 if there is none.
    static float GetWithdrawalInfoMoney();
    void Close() { object().SetActive(false); }

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace rewards
