/*
 * Draws the bar and the text "balance/goal" from one reading of the account, made in `Init`.
 * Whoever gets the window has to call `Init`, and a balance that changes later is not followed
 * until the next call. Either button just plays the exit.
 */
#include "rewards/frb/screens/UIFRBWithdraw.h"

#include <fmt/core.h>

#include "engine/ui/Text.h"
#include "framework/windows/UIManager.h"
#include "kit/popups/UIPopAnimate.h"
#include "rewards/frb/account/FRBAccountManager.h"

namespace rewards {

void UIFRBWithdraw::Start() {
    UIManager::AddBtnListener(object());
}

bool UIFRBWithdraw::OnMessage(const Message& message) {
    return message.Deliver("OnBtnClick", this, &UIFRBWithdraw::OnBtnClick);
}

void UIFRBWithdraw::Init() {
    object().Get<UIPopAnimate>()->PopStart();
    const int balance = FRBAccountManager::I().balance();
    bar->SetFillAmount(FRBAccountConfig::ShareOfGoal(balance));
    barTxt->SetText(fmt::format("{}/{}", balance, FRBAccountConfig::kGoal));
}

void UIFRBWithdraw::OnBtnClick(Ref<Object> button) {
    if (button->name == "btnInComplete" || button->name == "btnGain") Close();
}

void UIFRBWithdraw::Close() {
    object().Get<UIPopAnimate>()->PopEnd();
}

}  // namespace rewards
