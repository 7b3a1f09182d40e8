/*
 * Switches between the tutorial's views and acts on the player's taps. `Open` copies the
 * withdrawal information, and `DoGuideAni` picks the view and fills the amount cell from that
 * copy. `ClickOItem` then swaps the pointer for the withdraw button, and `BtnWithdrawCash` opens
 * the form or shows a message instead. `Finish` sets the account flag that `RpInfoRoot` reads.
 */
#include "rewards/balance/UIGuideTutorial.h"

#include "engine/core/Log.h"
#include "engine/culture/FormatText.h"
#include "engine/ui/Text.h"
#include "foundation/i18n/I18N.h"
#include "framework/toasts/UIRBTipsCtr.h"
#include "framework/windows/UIManager.h"
#include "kit/index/UISwitchChild.h"
#include "kit/popups/UIPopAnimate.h"
#include "rewards/balance/OfferingProvider.h"
#include "rewards/cashout/UIRBWithdrawCash.h"
#include "rewards/cashout/UIWithdrawCashItem.h"
#include "rewards/withdrawal/UIRBWithdraw.h"
#include "server/account/DNDataManager.h"
#include "server/manager/DNGameManager.h"

namespace rewards {

void UIGuideTutorial::Open(int index) {
    object().MakeLastSibling();
    // Must precede `DoGuideAni`, which fills the amount cell from it. `BtnWithdrawCash` reads the
    // same member, so the amount that was shown is the one that is withdrawn.
    withdrawalInfoResponseData1 = DNGameManager::I->withdrawalInfoResponseData;
    DoGuideAni(index);
}

void UIGuideTutorial::DoGuideAni(int step) {
    gridIndex = step;
    if (step == kAmountStep) RefreshList(withdrawalInfoResponseData1, 0);
    // A step of 3 is remembered in `gridIndex` but leaves the grid on the view it has.
    if (step >= kBlankStep && step <= kAmountStep) grid->SetIndex(step);
}

void UIGuideTutorial::ShowMask(bool isshow, bool isOnly) {
    mask->SetActive(isshow);
    object().MakeLastSibling();
    if (isOnly) DoGuideAni(kBlankStep);
}

void UIGuideTutorial::RefreshList(const std::optional<WithdrawalInfoResponseData>& info, int index) {
    Log::Info("yindao ");
    const PaymentProviders* provider = OfferingProvider(info, index);
    if (!provider) return;
    Log::Info("yindao {}", provider->name);
    UIWithdrawCashItem& cell = *goCur->Get<UIWithdrawCashItem>();
    cell.Init(*provider, provider->items.front());
    cell.toggle().SetIsOn(false);
    // A cell that is used up cannot be tapped, so the button that tells why comes without the tap.
    if (cell.data.remainTimes == 0) ClickOItem();
}

void UIGuideTutorial::ClickRBWithDraw() {
    const Ref<UIRBWithdrawCash> window = UIManager::Instance->GetWindow<UIRBWithdrawCash>(true);
    // Its last exit has left it transparent: if no answer came, it would lie unseen over everything.
    UIPopAnimate& pop = *window->object().Get<UIPopAnimate>();
    if (pop.canvasGroup->alpha() < 1) pop.PopStart();
    window->Open({}, {});
}

void UIGuideTutorial::ClickOItem() {
    finger_RBWithdraw->SetActive(false);
    withdrawBtn->SetActive(true);
}

void UIGuideTutorial::BtnWithdrawCash() {
    const PaymentProviders* provider = OfferingProvider(withdrawalInfoResponseData1);
    if (!provider) return;
    const PaymentProviderItem& item = provider->items.front();
    if (item.remainTimes <= 0) return UIRBTipsCtr::I->ShowMsg(I18N::GetValue("withdraw_count"));

    // `OfferingProvider` returned a provider, so both the information and its `data` are present
    // and can be dereferenced.
    const WithdrawalInfoData& data = *withdrawalInfoResponseData1->data;
    // An amount equal to the balance suffices: 5 of 5 opens the form, while 5 of 4.2 gives the
    // message. Either way the tutorial ends for this account.
    if (item.amount <= data.udAmount) {
        rnBalanceCoin->SetText(ToText(data.udCoin));
        rnBalanceMoney->SetText(data.currencyCode + " " + ToText(data.udAmount));
        const Ref<UIRBWithdraw> form = UIManager::Instance->OpenWindow<UIRBWithdraw>(true);
        form->Init(rnBalanceMoney, rnBalanceCoin, *provider, item, data.countryCode, 0);
    } else {
        UIRBTipsCtr::I->ShowMsg(I18N::GetValue("no_coins"));
    }
    Finish();
}

void UIGuideTutorial::Finish() {
    // From now on `RpInfoRoot` no longer opens the tutorial, and its tip timer starts to run.
    DNDataManager::Instance().SetIsTutorial_WithDraw(true);
    object().SetActive(false);
}

}  // namespace rewards
