/*
 * Fills the cash-out page from the server's answer and turns the chosen amount into an opened
 * account form. RefreshBalance stores the answer that shown(), the tabs and the withdraw button
 * read, so it has to run before any of them. Each amount cell holds its own provider and item, and
 * the chosen cell is not remembered but looked up by its toggle. The list of countries is fetched
 * in the background after each refill, so that the country button need not wait once it has come.
 */
#include "rewards/cashout/UIWithdrawCashRootWithItems.h"

#include "engine/core/Log.h"
#include "engine/culture/FormatText.h"
#include "foundation/events/GlobalEvent.h"
#include "foundation/i18n/I18N.h"
#include "framework/toasts/UIRBTipsCtr.h"
#include "framework/windows/UIManager.h"
#include "rewards/balance/UIGuideTutorial.h"
#include "rewards/cashout/Cells.h"
#include "rewards/cashout/CountryCode.h"
#include "rewards/cashout/ServerPicture.h"
#include "rewards/cashout/UIWithdrawCashItem.h"
#include "rewards/regions/UISwitchRegin.h"
#include "rewards/withdrawal/UIRBWithdraw.h"
#include "server/DNEvents.h"
#include "server/account/DNDataManager.h"
#include "server/manager/DNGameManager.h"

namespace rewards {
namespace {

// The children of `uISwitchChild`.
constexpr int kTypedAmountView = 0;
constexpr int kFixedAmountView = 1;

void Refuse(const char* key) {
    UIRBTipsCtr::I->ShowMsg(I18N::GetValue(key));
}

// In money, not coins: an amount of 10 with a commission of 0.5 gives 10.5 while the switch is 1,
// and 10 otherwise.
float PriceOf(const PaymentProviderItem& item) {
    return item.amount + (item.commissionSwitch == 1 ? item.commissionAmount : 0);
}

/// The tutorial leads to the first amount of the first provider, once the coins are enough for it.
void OfferTutorial(const PaymentProviders& first) {
    // The test for an empty list must stand before front(), which needs an element. If the first
    // amount costs 500 coins, 499 open nothing and 500 open the tutorial; the coins of a
    // commission are not counted.
    const auto& account = DNDataManager::Instance();
    if (account.IsTutorial_WithDraw() || first.items.empty() || account.udCoin() < first.items.front().coin) return;
    UIManager::Instance->OpenWindow<UIGuideTutorial>(true)->Open(UIGuideTutorial::kAmountStep);
}

}  // namespace

void UIWithdrawCashRootWithItems::Start() {
    UIManager::AddBtnListener(object());
}

bool UIWithdrawCashRootWithItems::OnMessage(const Message& message) {
    // The second handler is tried only if the first did not take the message. The tapped message
    // comes from a tab's OnButtonClick and carries its index.
    return message.Deliver("OnBtnClick", this, &UIWithdrawCashRootWithItems::OnBtnClick) ||
           message.Deliver(CountryCode::kTappedMessage, this, &UIWithdrawCashRootWithItems::ReceiveMessageRefreshList);
}

void UIWithdrawCashRootWithItems::Open(bool isOpen) {
    object().SetActive(isOpen);
    if (!isOpen) return;
    goContent->SetActive(false);
    goBalanceRoot->SetActive(false);
}

void UIWithdrawCashRootWithItems::RefreshBalance(const WithdrawalInfoResponseData& info) {
    if (!object().active()) return;
    goBalanceRoot->SetActive(true);
    // The input stays locked until ToggleChange finds a chosen amount that is to be typed.
    customWithdrawalAmountInput->SetInteractable(false);
    uISwitchChild->SetIndex(kTypedAmountView);
    // Must precede shown(), which reads this copy and not `info`.
    withdrawalInfoResponseData1 = info;

    const WithdrawalInfoData& data = shown();
    const auto money = [&data](float amount) { return FormatText("{0} {1}", data.currencyCode, amount); };
    rnBalanceCoin->SetText(ToText(data.udCoin));
    rnBalanceMoney->SetText(money(data.udAmount));
    switchCity->SetText(data.countryCode + "/" + data.currencyCode);
    udAvailableAmount->SetText(money(data.udAvailableAmount));
    udPendingAmount->SetText(money(data.udPendingAmount));
    ServerPicture::On(iconCountry).ShowFlag(data.nationalFlagUrl, data.countryCode);

    // The account takes the balances only if it accepts this answer, while the two codes below are
    // handed on in any case.
    if (DNDataManager::Instance().TakesBalancesOf(info)) {
        DNDataManager::Instance().SetUdCoin(data.udCoin);
        DNDataManager::Instance().SetUdAmount(data.udAmount);
    }
    DNGameManager::I->currencyCode = data.currencyCode;
    DNGameManager::I->countrycode = data.countryCode;
}

void UIWithdrawCashRootWithItems::RefreshList(const WithdrawalInfoResponseData& info, int index) {
    if (!object().active()) return;
    goContent->SetActive(true);
    const auto& providers = info.data.value().paymentProviders;
    CountryCode::FillTabs(*countryGroup, *goCountryItem, providers, info.data->countryCode, index);
    // Without providers an empty one is passed on, which hides all the cells and shows the hint.
    // Otherwise `index` must lie within the list.
    FillAmounts(providers.empty() ? PaymentProviders() : providers.at(index));
    if (!providers.empty()) {
        // Stored before the event goes out, so that a listener who reads it finds the new answer.
        DNGameManager::I->withdrawalInfoResponseData = info;
        GlobalEvent::Dispatcher(DNEvents::OnFreshWithdrawTips);
        OfferTutorial(providers.front());
    }
    PrefetchCountries();
}

void UIWithdrawCashRootWithItems::FillAmounts(const PaymentProviders& provider) {
    ShowCells(*goContent_trans, *goItem, provider.items.size());
    for (int i = 0; i < goContent_trans->childCount(); ++i) {
        auto& cell = *goContent_trans->child(i).Get<UIWithdrawCashItem>();
        // Init comes before the toggle is let go, so that the listener it attaches recolours the
        // cell by its new item.
        if (i < std::ssize(provider.items)) cell.Init(provider, provider.items[i]);
        // A hidden cell too: left chosen, it would withdraw another provider's amount.
        cell.toggle().SetIsOn(false);
    }
    if (emptyHint) emptyHint->SetActive(provider.items.empty());
}

void UIWithdrawCashRootWithItems::ReceiveMessageRefreshList(int index) {
    Log::Info("{}", index);
    curTabIndex = index;
    // The stored answer is enough here: changing tabs does not ask the server for the amounts
    // again.
    RefreshList(withdrawalInfoResponseData1, index);
}

Task<> UIWithdrawCashRootWithItems::PrefetchCountries() {
    const auto answer = co_await HttpHandleManager::I().GetChangeCountryList();
    DNGameManager& manager = *DNGameManager::I;
    if (!manager.HandlePublicResponse(answer, false)) co_return;

    // Once this list is filled, OnButtonClickSwitch opens the choice without a request.
    manager.changeCountryListData.detail = answer->data->detail;
    for (const ChangeCountryData& country : answer->data->detail) {
        const std::string& code = country.countryCode;
        // A country that is already in the cache is not asked for its flag again, whereas its
        // logos are passed on each time. No callback is given, as nothing on this page waits for
        // these pictures.
        if (!manager.spList.contains(code)) manager.StartLoadCountryIcon(country.nationalFlagUrl, code);
        for (const std::string& logo : country.paymentProvidersLogoUrl) manager.StartLoadCountryIconPay(logo, code);
    }
}

Ref<Object> UIWithdrawCashRootWithItems::GetSelectItem() const {
    const auto cells = goContent_trans->children();
    // Hidden cells are searched too, which is why FillAmounts lets go of them as well. Every child
    // needs a Toggle.
    const auto found = std::ranges::find_if(cells, [](const Object* cell) { return cell->Get<Toggle>()->isOn(); });
    return found == cells.end() ? nullptr : *found;
}

Ref<UIWithdrawCashItem> UIWithdrawCashRootWithItems::SelectedCell() const {
    const Ref<Object> cell = GetSelectItem();
    return cell ? cell->Get<UIWithdrawCashItem>() : nullptr;
}

const PaymentProviders& UIWithdrawCashRootWithItems::GetSelectWithDrawPaymentProvidersData() const {
    // The reference points into the cell, so the cell's next Init changes what it refers to.
    return SelectedCell()->paymentProviders;
}

const PaymentProviderItem& UIWithdrawCashRootWithItems::GetSelectWithDrawPaymentProviderItemData() const {
    return SelectedCell()->data;
}

void UIWithdrawCashRootWithItems::OnBtnClick(Ref<Object> trsTarget) {
    if (trsTarget->name == "btnWithdrawCash") BtnWithdrawCash();
}

void UIWithdrawCashRootWithItems::ToggleChange() {
    Log::Info("***********");
    const auto cell = SelectedCell();
    // With nothing chosen the page returns to the view that RefreshBalance starts with.
    if (!cell) return uISwitchChild->SetIndex(kTypedAmountView);

    if (cell->data.type == PaymentProviderItem::kFixedAmount) {
        uISwitchChild->SetIndex(kFixedAmountView);
        curAmount->SetText(ToText(cell->data.amount));
    } else {
        // Undoes the lock from RefreshBalance, since this amount comes from the player.
        customWithdrawalAmountInput->SetInteractable(true);
        uISwitchChild->SetIndex(kTypedAmountView);
    }
    Log::Info("Toggle");
}

void UIWithdrawCashRootWithItems::BtnWithdrawCash() {
    // The checks run from the choice to the times left, the money and last the typed number, and
    // only the first that fails is told.
    const auto cell = SelectedCell();
    if (!cell) return Refuse("Withdrawal_items");
    const PaymentProviderItem& item = cell->data;
    if (item.remainTimes <= 0) return Refuse("withdraw_count");
    // A balance of 10 covers an amount of 10, but not one of 10 with a commission of 0.5.
    if (shown().udAmount < PriceOf(item)) return Refuse("no_coins");

    // Stays 0 for a fixed amount, and is handed to the form like that.
    int custom = 0;
    if (item.type == PaymentProviderItem::kTypedAmount) {
        // Text that is no number becomes 0 and so meets the same refusal as 0 or a negative
        // number: "abc" is refused, "25" gives 25.
        custom = Culture::Current().ParseInt(customWithdrawalAmountInput->text()).value_or(0);
        if (custom <= 0) return Refuse("custom_amount_invalid");
    }
    Log::Info("{}", rnBalanceMoney->text());
    UIManager::Instance->OpenWindow<UIRBWithdraw>(true)->Init(rnBalanceMoney, rnBalanceCoin, cell->paymentProviders,
                                                              item, shown().countryCode, custom);
}

void UIWithdrawCashRootWithItems::OnButtonClickSwitch() {
    if (!DNGameManager::I->changeCountryListData.detail.empty()) {
        Log::Info("切换国家已有数据");
        // Opens from the list at hand; only an empty one needs loading.
        OpenCountrySwitch();
    } else if (!loadingCountries_.running()) {
        // Keeping the task lets the test above ignore further taps while it runs.
        loadingCountries_ = LoadCountriesAndSwitch();
    }
}

Task<> UIWithdrawCashRootWithItems::LoadCountriesAndSwitch() {
    DNGameManager::I->OpenLoading();
    const auto answer = co_await HttpHandleManager::I().GetChangeCountryList();
    // After a bad answer the list stays empty, so the next tap tries again.
    if (!DNGameManager::I->HandlePublicResponse(answer, true)) co_return;
    DNGameManager::I->changeCountryListData.detail = answer->data->detail;
    OpenCountrySwitch();
}

void UIWithdrawCashRootWithItems::OpenCountrySwitch() const {
    UIManager::Instance->OpenWindow<UISwitchRegin>(false)->Init(DNGameManager::I->changeCountryListData,
                                                                shown().countryCode);
}

}  // namespace rewards
