#pragma once

#include <cstdint>

#include "engine/core/Object.h"
#include "rewards/Floor.h"

namespace engine {
class Text;
}

namespace rewards {

/// The second balance's withdrawal page. It only shows and hides its sections: nothing can be withdrawn on it.
class UIFWithdrawCashRoot : public Behaviour<UIFWithdrawCashRoot> {
public:
    Ref<Object> goBalanceRoot;
    /// Each child is an amount, with a toggle.
    Ref<Object> goContent;
    Ref<Object> trsExtraWithdrawRoot;
    // Two layouts, the first inside the second.
    Ref<Object> AllWithdrawRoot;
    Ref<Object> AllContent;
    // The rules.
    Ref<Object> goRuleRoot;
    Ref<Object> goRuleSpecial;
    Ref<Object> goRuleOne;
    Ref<Object> goRuleTwo;
    Ref<Object> goRuleThree;
    Ref<Text> txtDesc;

    void Open(bool isOPen);
    /// The first amount that is chosen, shown or not; empty for none.
    Ref<Object> GetSelectItem() const;
    /// Hides the rules once an amount is chosen.
    void RefreshCondition();
    void RefreshBalance();
    /// Not a listener of the event of this name.
    void FRB_Refresh() { RefreshBalance(); }
    void SetLayoutVertical();

    void RefreshExtraWithdrawRoot() {}
    void RefreshContent() {}
    void RefreshExtraInfo() {}
    void FRBExtrawTurntableClose(std::int64_t /*time*/) {}

private:
    void Start() override;
};

}  // namespace rewards
