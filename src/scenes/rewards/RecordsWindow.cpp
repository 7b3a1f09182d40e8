/*
 * Builds the page of withdrawal records: two tabs above a long list, and a hint for when the list
 * is empty. The list brings its own card template, which is filled once here with a record's texts
 * and status pills. References to the parts that differ between records go into the card's
 * `CellRecord`.
 */
#include "kit/layouts/UILayoutFill.h"
#include "rewards/withdrawal/CellRecord.h"
#include "rewards/withdrawal/UIWithdrawRecord.h"
#include "scenes/rewards/CashPieces.h"
#include "scenes/rewards/CashWindows.h"

namespace scenes {
namespace {

using namespace theme;

constexpr float kRecordHeight = 176;

void FillCell(Object& card) {
    auto& cell = AsRow(card, kCardRowFlow).Add<CellRecord>();
    Picture(card, "picture", "treasure/banknotes", 120);
    Object& facts = Column(card, "facts", {.gap = 6});
    Object& sum = Row(facts, "sum", {.gap = kGapTight});
    Picture(sum, "coin", "treasure/coin", 44);
    cell.money = Left(Label(sum, "money", {}, {.size = 44}));
    Object& details = Row(facts, "details", {.gap = 18, .align = anchor::kLeft});
    cell.country = Verbatim(Label(details, "country", {}, {.size = 28, .color = kInkGlyph}));
    cell.times = Verbatim(Label(details, "times", {}, {.size = 28, .color = kInkSoft}));

    // A status beyond the known ones is clamped to the first or the last view.
    cell.uISwitchChild = Snug(Row(card, "uISwitchChild")).Add<UISwitchChild>();
    // The order of the pills is the meaning of the status: 0 unknown, 1 completed, 2 under review,
    // 3 other. The two ends carry the same words, so -1 and 7 both read as unknown. A new status
    // belongs before "other", or the clamping would show it for strange values.
    Pill(cell.uISwitchChild, "unknown", "status_unknown", kInkSoft);
    Pill(cell.uISwitchChild, "completed", "tab_Completed", kInkGood);
    Pill(cell.uISwitchChild, "underReview", "tab_Reviewing", kInkMoney);
    Pill(cell.uISwitchChild, "other", "status_unknown", kInkSoft);
}

}  // namespace

void BuildWithdrawalRecords(Object& shelf) {
    const auto page = Page(shelf, "UIWithdrawRecord", "records_title", {.cash = true});
    auto& window = page.Add<UIWithdrawRecord>();
    page.close->onClick.Bind(window, &UIWithdrawRecord::Close);

    // Two empty captions fix the number of tabs, while their words are not set here.
    Object& tabs = Tabs(page.body, "groupTab", {Words(), Words()});
    tabs.Add<UILayoutFill>().fillAwake = false;
    window.groupTab = tabs.Add<UIGroupTab>();

    window.recordList = LongList(page.body, "recordList", kRecordHeight);
    // The template belongs to the list, so the list has to be made first.
    FillCell(*window.recordList->cellTemplate);
    window.emptyHint = EmptyHint(window.recordList, "no_records");
}

}  // namespace scenes
