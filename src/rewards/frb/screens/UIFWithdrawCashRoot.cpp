/*
 * Opens the page from a known state: three sections are hidden, and of these only the balance is
 * switched on again by the refreshes that follow.
 */
#include "rewards/frb/screens/UIFWithdrawCashRoot.h"

#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/layout/Layout.h"
#include "framework/windows/UIManager.h"
#include "server/config/URLConfig.h"

namespace rewards {

void UIFWithdrawCashRoot::Start() {
    UIManager::AddBtnListener(object());
}

void UIFWithdrawCashRoot::Open(bool isOPen) {
    if (!isOPen) return object().SetActive(false);

    for (const Ref<Object>& section : {goBalanceRoot, goContent, trsExtraWithdrawRoot}) section->SetActive(false);
    // Comes before `RefreshBalance`, which does nothing while the page's own object is inactive.
    object().SetActive(true);
    RefreshCondition();
    RefreshBalance();
    txtDesc->SetText(URLConfig::gameIntro);
}

Ref<Object> UIFWithdrawCashRoot::GetSelectItem() const {
    for (Object* item : goContent->children()) {
        const Ref<Toggle> toggle = item->Get<Toggle>();
        if (toggle && toggle->isOn()) return item;
    }
    return {};
}

void UIFWithdrawCashRoot::RefreshCondition() {
    // With no amount chosen the rules stay as they are, shown or hidden.
    if (!GetSelectItem()) return;
    for (const Ref<Object>& rule : {goRuleSpecial, goRuleOne, goRuleRoot, goRuleTwo, goRuleThree}) {
        rule->SetActive(false);
    }
}

void UIFWithdrawCashRoot::RefreshBalance() {
    if (object().active()) goBalanceRoot->SetActive(true);
}

void UIFWithdrawCashRoot::SetLayoutVertical() {
    // The inner layout goes first, so that the outer one is laid out around its new size.
    Layout::RebuildNow(*AllWithdrawRoot);
    Layout::RebuildNow(*AllContent);
}

}  // namespace rewards
