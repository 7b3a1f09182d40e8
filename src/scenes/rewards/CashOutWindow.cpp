/*
 * Builds the cash-out page on a shelf and fills the fields of its `CashPage` with the widgets it
 * made. `BuildCashOutWindow` first makes the frame and a column that carries the page, then hands
 * that page to helpers that add the balances, a provider tab, the amounts and the order row.
 * `goContent` has to exist before the tab row, the amounts and the order row, since these are put
 * into it. One tab and one amount card are built hidden, outside the lists they are meant for.
 */
#include "engine/ui/layout/LayoutElement.h"
#include "rewards/cashout/CountryCode.h"
#include "rewards/cashout/UIRBWithdrawCash.h"
#include "rewards/cashout/UIWithdrawCashRootWithItems.h"
#include "scenes/rewards/AmountCell.h"
#include "scenes/rewards/CashPieces.h"
#include "scenes/rewards/CashWindows.h"

namespace scenes {
namespace {

using namespace theme;
using CashPage = UIWithdrawCashRootWithItems;

const Vector2 kSwitchSize{290, 88};
/// Up to two tabs share the row. With more, the third is glimpsed at its end.
constexpr LayoutWish kTabWidth{.least = 420, .preferred = 420, .flexible = 1};
constexpr float kTabHeight = 116;
// Higher than a tab by 16 (132 against 116), so a tab fits into the scrolling row with room to
// spare.
constexpr float kTabRowHeight = 132;
const Vector2 kTabLogoSize{68, 68};

void AddCountrySwitch(CashPage& page, Node row) {
    // The width is fixed, so the city gets what is left of it: 290 less 38 of padding, two gaps of
    // 12, about 61 for the flag and 32 for the arrow leaves about 135.
    Object& chip = Size(Row(row, "btnSwitch", {.gap = 12, .padding = {.left = 20, .right = 18}}), kSwitchSize);
    Tint(Frame(chip, "frames/rounded"), kLight.WithAlpha(0.16f));
    page.iconCountry = ServerImage(chip, "iconCountry", kFlagSize * 0.85f);
    page.switchCity = Wide(Verbatim(Label(chip, "switchCity", {}, {.size = kTypeCaption})));
    Icon(chip, "arrow", "down", 32);
    AsButton(chip).onClick.Bind(page, &CashPage::OnButtonClickSwitch);
}

Text& Figure(Node row, std::string name, const Words& caption, Vector2 align) {
    // The whole figure is made wide, so two of them share a line, and `align` draws one to the
    // left edge and the other to the right.
    Object& figure = Row(row, "figure", {.gap = 16, .align = align});
    Caption(Wide(figure), "caption", caption);
    return Verbatim(Label(figure, std::move(name), {}, {.size = kTypeCaption}));
}

void AddBalances(CashPage& page) {
    page.goBalanceRoot = Well(page, "goBalanceRoot", {.gap = 14, .padding = {32, 26, 32, 22}});
    Object& top = Row(page.goBalanceRoot, "top");
    const BalanceTexts balance = Balance(top);
    page.rnBalanceMoney = balance.money;
    page.rnBalanceCoin = balance.coins;
    AddCountrySwitch(page, top);

    Divider(page.goBalanceRoot);
    Object& figures = Row(page.goBalanceRoot, "figures");
    page.udAvailableAmount = Figure(figures, "udAvailableAmount", "balance_available", anchor::kLeft);
    page.udPendingAmount = Figure(figures, "udPendingAmount", "balance_pending", anchor::kRight);
}

Object& ProviderTab(Node parent) {
    Object& card = Height(AsRow(Card(parent, "goCountryItem"), {.gap = 18, .padding = {26, 10, 26, 0}}), kTabHeight);
    // The element is fetched and not added here, so the card must already carry one at this point.
    card.Get<LayoutElement>()->SetWidth(kTabWidth);
    auto& tab = card.Add<CountryCode>();
    tab.select = Hidden(Frame(Layer(card, "select"), "frames/card-selected")).object();
    tab.icon = ServerImage(card, "icon", kTabLogoSize);
    tab.countryTxt = Left(Verbatim(Label(card, "countryTxt")));
    AsButton(card).onClick.Bind(tab, &CountryCode::OnButtonClick);
    return card;
}

void AddAmounts(CashPage& page) {
    // The tutorial points at the first amount, and lets nothing be scrolled.
    Object& column = RewoundWhenShown(ScrollColumn(page.goContent, "amounts"));
    page.goContent_trans = Grid(column, "goContent_trans", AmountCellSize());
    // The hint hangs on the list's parent, which also carries the scroll view, so it is not laid
    // out as one more cell of the column.
    page.emptyHint = EmptyHint(column.parent(), "no_amounts");

    // The cell hangs on the page and not on the grid, so the hidden template takes no place among
    // the amounts.
    UIWithdrawCashItem& cell = AmountCell(page, "goItem");
    cell.toggle().group = page.goContent_trans->Add<ToggleGroup>();
    cell.toggle().onValueChanged.Bind(page, &CashPage::ToggleChange);
    page.goItem = Hidden(cell.object());
}

/// The amount that is chosen or typed, and the button beside it.
void AddOrderRow(CashPage& page) {
    Object& row = Row(page.goContent, "order");
    page.uISwitchChild = Column(row, "uISwitchChild").Add<UISwitchChild>();
    // It takes any text, since a filter would silently turn "1.5" into 15.
    page.customWithdrawalAmountInput = TextInput(page.uISwitchChild, "customWithdrawalAmountInput", "amount_hint");

    Object& fixed = Height(Inset(page.uISwitchChild, "fixedAmount"), kControlHeight);
    // The input and this fixed amount are two views of one switch, picked by their order: 0 is the
    // input and 1 the fixed amount. Starting hidden, this one leaves the input in sight until the
    // switch is set.
    AsRow(Hidden(fixed), {.padding = {.left = 32, .right = 32}});
    Caption(fixed, "caption", "amount_hint");
    page.curAmount = Right(Tint(Heading(fixed, "curAmount"), kInkMoney));

    PrimaryButton(row, "btnWithdrawCash", "withdraw", kWithdrawButtonSize);
}

}  // namespace

void BuildCashOutWindow(Object& shelf) {
    const auto window = Page(shelf, "UIRBWithdrawCash", "withdraw_title", {.close = "BtnClose", .cash = true});
    IconButton(window.actions, "BtnRecord", "records", Hue::Blue);
    auto& page = Tall(Column(window.body, "uIWithdrawCashRootWithItems", {.gap = 18})).Add<CashPage>();
    window.Add<UIRBWithdrawCash>().uIWithdrawCashRootWithItems = page;

    AddBalances(page);
    page.goContent = Tall(Column(page, "goContent", {.gap = 12}));
    page.countryGroup = RewoundWhenShown(ScrollRow(page.goContent, "countryGroup", kTabRowHeight));
    // At least as wide as the page's body, so that one or two tabs have spare width to grow into.
    // Tabs that need more than that make the row longer, and it scrolls.
    page.countryGroup->Get<LayoutElement>()->SetWidth({.least = kPageBodyWidth});
    page.goCountryItem = Hidden(ProviderTab(page));
    AddAmounts(page);
    AddOrderRow(page);
}

}  // namespace scenes
