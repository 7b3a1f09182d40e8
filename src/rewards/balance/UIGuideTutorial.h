#pragma once

#include <optional>

#include "engine/core/Object.h"
#include "rewards/Floor.h"
#include "server/records/WithdrawalRecords.h"

namespace engine {
class Text;
}
namespace kit {
class UISwitchChild;
}

namespace rewards {

/// Leads the player from the balance panel to the form of a first withdrawal, once for each account.
class UIGuideTutorial : public Behaviour<UIGuideTutorial> {
public:
    // The views of `grid`.
    static constexpr int kBlankStep = 0;
    /// Points at the balance panel's withdraw button.
    static constexpr int kPanelStep = 1;
    /// Lies over the cash-out window, and points at its first amount and then at its withdraw button.
    static constexpr int kAmountStep = 2;

    Ref<UISwitchChild> grid;
    Ref<Object> mask;
    /// The pointer at `goCur`.
    Ref<Object> finger_RBWithdraw;
    /// An amount cell of its own, with a `UIWithdrawCashItem` and a toggle.
    Ref<Object> goCur;
    Ref<Object> withdrawBtn;
    // Filled for the form, which copies them.
    Ref<Text> rnBalanceCoin;
    Ref<Text> rnBalanceMoney;
    /// The step last asked for, even if there is no such step.
    int gridIndex = 0;
    std::optional<WithdrawalInfoResponseData> withdrawalInfoResponseData1;

    /// Shows a step above all other windows, on the last good withdrawal information.
    void Open(int index);
    void DoGuideAni(int step);
    void ShowMask(bool isshow, bool isOnly);
    /// Fills `goCur` with the first amount of the provider at `index`, if there is one.
    void RefreshList(const std::optional<WithdrawalInfoResponseData>& info, int index);

    // The ways on.
    void ClickRBWithDraw();
    void ClickOItem();
    void BtnWithdrawCash();
    /// The way out of any step. It is for good, or the cash-out window would bring the tutorial back at every load.
    void Finish();

private:
    void Start() override { mask->SetActive(false); }
};

}  // namespace rewards
