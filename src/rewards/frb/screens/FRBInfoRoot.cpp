/*
 * Keeps the second balance's counter in step with the account. While the panel is enabled it
 * listens for `FRB_Refresh`, and each refresh compares the account's balance with the one shown
 * last, plays the difference, then redraws text and bar. A disabled panel hears no event.
 */
#include "rewards/frb/screens/FRBInfoRoot.h"

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/events/GlobalEvent.h"
#include "framework/windows/UIManager.h"
#include "rewards/fly/DNRpCtr.h"
#include "rewards/fly/RBBhvParticle.h"
#include "rewards/fly/UIFlyTipRoot.h"
#include "rewards/frb/account/FRBAccountManager.h"
#include "rewards/frb/screens/UIFRBWithdraw.h"
#include "server/DNEvents.h"
#include "server/manager/DNGameManager.h"

namespace rewards {

void FRBInfoRoot::OnEnable() {
    GlobalEvent::AddListener(DNEvents::FRB_Refresh, this, &FRBInfoRoot::RefreshRedBagNum);
}

void FRBInfoRoot::OnDisable() {
    GlobalEvent::RemoveListener(DNEvents::FRB_Refresh, this, &FRBInfoRoot::RefreshRedBagNum);
}

void FRBInfoRoot::Start() {
    DNRpCtr::I->trsFRedBagRoot = trsFRedBagRoot;
    UIManager::AddBtnListener(object());
    object().SetActive(DNGameManager::I->earningSwitch);
    // A refresh switches the panel on, so one made here without the test would undo the line
    // above.
    if (object().active()) RefreshRedBagNum();
}

bool FRBInfoRoot::OnMessage(const Message& message) {
    return message.Deliver("OnBtnClick", this, &FRBInfoRoot::OnBtnClick);
}

void FRBInfoRoot::OnBtnClick(Ref<Object> button) {
    if (button->name == "btnWithdraw") UIManager::Instance->GetWindow<UIFRBWithdraw>(true)->Init();
}

void FRBInfoRoot::RefreshRedBagNum() {
    object().SetActive(true);
    const int balance = FRBAccountManager::I().balance();
    if (balance != redbagNum) EffectGainRedBag(balance - redbagNum);
    // Stored after the difference is taken and before `InitUI`, which fills the bar from it. With
    // 300 shown and a balance of 500, the tip gets 200.
    redbagNum = balance;
    txtFRB->SetText(fmt::format("${}", balance));
    InitUI();
}

void FRBInfoRoot::EffectGainRedBag(int dirtyValue) {
    Log::Info("展示假钱获得多少Tips+{}", dirtyValue);
    goMoneyBomb->Get<RBBhvParticle>()->Play("");
    goFlyTipRoot->Get<UIFlyTipRoot>()->Fly(dirtyValue);
}

void FRBInfoRoot::InitUI() {
    bar->SetFillAmount(FRBAccountConfig::ShareOfGoal(redbagNum));
}

}  // namespace rewards
