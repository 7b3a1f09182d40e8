/*
 * Opens the withdrawal window and keeps its tabs and its list in step with `curPage`. Each opening
 * and each tab change ends in `Refresh`, which draws the tabs at once and then asks the server for
 * the chosen page. The player can change tabs while a request is under way, so an answer is
 * compared with the tab chosen by then before the list is touched.
 */
#include "rewards/withdrawal/UIWithdrawRecord.h"

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "foundation/i18n/I18N.h"
#include "framework/windows/UIManager.h"
#include "kit/layouts/UILayoutFill.h"
#include "kit/popups/UIPopAnimate.h"
#include "server/manager/DNGameManager.h"

namespace rewards {
namespace {

// Page 0 becomes `kUnderReview`; any other page goes to the server as its own number, so page 1
// asks for status 1.
int StatusOf(int page) {
    return page == UIWithdrawRecord::kUnderReviewPage ? WithdrawalRecordRequestData::kUnderReview : page;
}

}  // namespace

void UIWithdrawRecord::Open() {
    UIManager::Instance->OpenWindow<UIWithdrawRecord>(false)->Init();
}

void UIWithdrawRecord::Open(int page) {
    const Ref<UIWithdrawRecord> window = UIManager::Instance->OpenWindow<UIWithdrawRecord>(false);
    // Must be set before `Init`, which loads whatever page `curPage` holds.
    window->curPage = page;
    window->Init();
}

void UIWithdrawRecord::Wake() {
    curPage = 0;
    groupTab->onRefreshCell = OnRefreshTab;
    groupTab->onTabChange.Listen(this, &UIWithdrawRecord::OnTabChange);
    groupTab->Init();
    LocaliseTabNames();
}

void UIWithdrawRecord::LocaliseTabNames() {
    TabNames = {I18N::GetValue("tab_Reviewing"), I18N::GetValue("tab_Completed")};
}

void UIWithdrawRecord::Init() {
    object().MakeLastSibling();
    // The language may have changed since the last opening.
    LocaliseTabNames();
    Refresh();
}

void UIWithdrawRecord::Refresh() {
    RefreshTab();
    RefreshPage(curPage);
}

void UIWithdrawRecord::Close() {
    if (const auto pop = object().Get<UIPopAnimate>()) pop->PopEnd();
}

void UIWithdrawRecord::OnRefreshTab(Object& tab, bool state) {
    tab.FindChild("line")->SetActive(state);
}

void UIWithdrawRecord::OnTabChange(int index) {
    curPage = index;
    Refresh();
}

void UIWithdrawRecord::RefreshTab() {
    groupTab->curIndex = curPage;
    auto& tabs = *groupTab->object().Get<UILayoutFill>();
    tabs.FillChild(static_cast<int>(TabNames.size()));
    groupTab->Init();
    tabs.ForEachChild([this](int i, Object& tab) { tab.FindChild("Txt")->Get<Text>()->SetText(TabNames.at(i)); });
}

Task<> UIWithdrawRecord::RefreshPage(int page) {
    const int status = StatusOf(page);
    Log::Info("当前的tab页{}", status);
    DNGameManager::I->OpenLoading();
    auto answer = co_await HttpHandleManager::I().WithdrawalRecord({.status = status});

    // An inactive window is shown only here, after the wait, so it never opens over old records.
    // On a tab change it is already active and the animation does not play again.
    if (!object().active()) {
        object().SetActive(true);
        if (const auto pop = object().Get<UIPopAnimate>()) pop->PopStart();
    }
    // If tab 1 is chosen while tab 0 still loads, the late answer carries `kUnderReview`, which no
    // longer matches `StatusOf(1)`, and it is dropped.
    if (!DNGameManager::I->HandlePublicResponse(answer, true) || status != StatusOf(curPage)) co_return;
    RefreshTab();
    ShowRecords(std::move(answer->data->record));
}

void UIWithdrawRecord::ShowRecords(std::vector<WithdrawalRecordData> records) {
    if (emptyHint) emptyHint->SetActive(records.empty());
    const int count = static_cast<int>(records.size());
    // `std::exchange` stores the new count and returns the old one. Going from 5 records to 5
    // redraws the cells in place; going from 5 to 3 clears them and fills the list anew.
    const bool sameCount = std::exchange(_lastQuestCount, count) == count;
    if (!sameCount) recordList->ClearCells();
    recordList->SetDataSource(std::move(records));
    sameCount ? recordList->RefreshCells() : recordList->RefillCells();
}

}  // namespace rewards
