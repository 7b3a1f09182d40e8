#pragma once

#include <array>

#include "engine/ui/controls/RecyclingList.h"
#include "kit/tabs/UIGroupTab.h"
#include "rewards/Floor.h"
#include "server/records/WithdrawalRecords.h"

namespace rewards {

/// The player's withdrawals, in two tabs: those under review and those completed.
class UIWithdrawRecord : public Behaviour<UIWithdrawRecord> {
public:
    /// Opens the window, which shows once the server has answered.
    static void Open();
    /// The same, on the tab `page`.
    static void Open(int page);
    static constexpr int kUnderReviewPage = 0;

    /// Its object also carries a `UILayoutFill`. Each tab has a text "Txt" and a mark "line".
    Ref<UIGroupTab> groupTab;
    /// Its cells carry a `CellRecord`.
    Ref<RecyclingList> recordList;
    /// Optional. Shown while the server says that the tab has no records.
    Ref<Object> emptyHint;

    /// The chosen tab, which the next opening starts on.
    int curPage = 0;
    std::array<std::string, 2> TabNames{"Reviewing", "Completed"};

    void Init();
    void Refresh();
    void Close();

    static void OnRefreshTab(Object& tab, bool state);
    void OnTabChange(int index);
    void RefreshTab();
    /// Loads a tab's records. The window shows whatever the answer; the list changes only if that is good, and its tab
    /// is still the chosen one.
    Task<> RefreshPage(int page);

private:
    void Wake() override;
    void LocaliseTabNames();
    void ShowRecords(std::vector<WithdrawalRecordData> records);

    /// How many records the list was last built for.
    int _lastQuestCount = 0;
};

}  // namespace rewards
