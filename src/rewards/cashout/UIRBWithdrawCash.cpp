/*
 * Runs the cash-out window around its page. Open keeps the two callbacks, opens the page empty and
 * starts a request; an accepted answer goes to Show, which fills the page and brings the window in
 * if it has just been opened. A change of country repeats the request, but only while the window
 * is enabled, as it listens between OnEnable and OnDisable.
 */
#include "rewards/cashout/UIRBWithdrawCash.h"

#include "engine/store/Preferences.h"
#include "foundation/events/GlobalEvent.h"
#include "framework/windows/UIManager.h"
#include "kit/popups/UIPopAnimate.h"
#include "rewards/cashout/AmountInk.h"
#include "rewards/cashout/UIWithdrawCashRootWithItems.h"
#include "rewards/withdrawal/UIWithdrawRecord.h"
#include "server/DNEvents.h"
#include "server/manager/DNGameManager.h"

namespace rewards {
namespace {

constexpr const char* kOpenedOnceKey = "realWithdrawTip";

}  // namespace

void UIRBWithdrawCash::Wake() {
    UIManager::AddBtnListener(object());
}

void UIRBWithdrawCash::OnEnable() {
    GlobalEvent::AddListener(DNEvents::ChangeCountryRefresh, this, &UIRBWithdrawCash::ChangeCountryRefresh);
}

void UIRBWithdrawCash::OnDisable() {
    GlobalEvent::RemoveListener(DNEvents::ChangeCountryRefresh, this, &UIRBWithdrawCash::ChangeCountryRefresh);
}

bool UIRBWithdrawCash::OnMessage(const Message& message) {
    return message.Deliver("OnBtnClick", this, &UIRBWithdrawCash::OnBtnClick);
}

void UIRBWithdrawCash::Open(std::function<void()> func, std::function<void()> action) {
    // Set before the request, because Show uses it up.
    isStartPopAnimate = true;
    if (Preferences::GetInt(kOpenedOnceKey) == 0) Preferences::SetInt(kOpenedOnceKey, 1);
    m_func = std::move(func);
    action1 = std::move(action);
    object().MakeLastSibling();
    // The page must be active before the answer comes, since both of its refresh methods return at
    // once on an inactive one.
    uIWithdrawCashRootWithItems->Open(true);
    RefreshData();
}

Task<> UIRBWithdrawCash::RefreshData() {
    DNGameManager::I->OpenLoading();
    const auto answer = co_await HttpHandleManager::I().WithdrawalInfo();
    // The answer is dereferenced only once it has been accepted.
    if (DNGameManager::I->HandlePublicResponse(answer, true)) Show(*answer);
}

void UIRBWithdrawCash::Show(const WithdrawalInfoResponseData& answer) {
    // The balance goes first: it stores the answer that the page's tabs and its withdraw button
    // read later.
    uIWithdrawCashRootWithItems->RefreshBalance(answer);
    uIWithdrawCashRootWithItems->RefreshList(answer, 0);
    if (action1) action1();
    // Reading the flag also clears it, so a reload while the window is open does not play the
    // entrance again.
    if (std::exchange(isStartPopAnimate, false)) {
        object().SetActive(true);
        object().Get<UIPopAnimate>()->PopStart();
    }
}

void UIRBWithdrawCash::OnBtnClick(Ref<Object> trsTarget) {
    if (trsTarget->name == "BtnClose") {
        Close();
        GlobalEvent::Dispatcher(DNEvents::OnFreshRealMoneyNum);
    } else if (trsTarget->name == "BtnRecord") {
        UIWithdrawRecord::Open();
    }
}

void UIRBWithdrawCash::Close() {
    object().Get<UIPopAnimate>()->PopEnd();
    if (m_func) m_func();
}

Color UIRBWithdrawCash::htmlToColor(std::string_view hex) {
    return AmountInk::FromHtml(hex);
}

}  // namespace rewards
