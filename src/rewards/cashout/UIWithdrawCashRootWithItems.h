#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/InputField.h"
#include "kit/index/UISwitchChild.h"
#include "rewards/Floor.h"
#include "server/records/UserRecords.h"
#include "server/records/WithdrawalRecords.h"

namespace rewards {

class UIWithdrawCashItem;

/// The page of the cash-out window: the balances, a tab for each payment provider, and the chosen provider's amounts.
class UIWithdrawCashRootWithItems : public Behaviour<UIWithdrawCashRootWithItems> {
public:
    Ref<Object> goBalanceRoot;
    Ref<Text> rnBalanceCoin;
    Ref<Text> rnBalanceMoney;
    Ref<Text> udAvailableAmount;
    Ref<Text> udPendingAmount;
    /// The codes of the country and of its currency.
    Ref<Text> switchCity;
    Ref<Image> iconCountry;

    /// The parent of the provider tabs, and their template, which carries a `CountryCode`.
    Ref<Object> countryGroup;
    Ref<Object> goCountryItem;

    /// All that belongs to the amounts.
    Ref<Object> goContent;
    /// The parent of the amount cells, and their template, which carries a `UIWithdrawCashItem`.
    Ref<Object> goContent_trans;
    Ref<Object> goItem;
    /// Optional. Shown while there is no amount to choose.
    Ref<Object> emptyHint;
    /// Shows `customWithdrawalAmountInput` (0) or `curAmount` (1).
    Ref<UISwitchChild> uISwitchChild;
    Ref<Text> curAmount;
    Ref<InputField> customWithdrawalAmountInput;

    /// The provider whose tab was tapped last.
    int curTabIndex = 0;

    /// An opened page is empty until it is refreshed. A closed one ignores refreshes.
    void Open(bool isOpen);
    /// Also hands the balances and the codes on to the account.
    void RefreshBalance(const WithdrawalInfoResponseData& info);
    /// Shows the amounts of the provider at `index`, none of them chosen.
    void RefreshList(const WithdrawalInfoResponseData& info, int index);
    void ReceiveMessageRefreshList(int index);

    /// The chosen cell, if any.
    Ref<Object> GetSelectItem() const;
    // These two need a chosen cell.
    const PaymentProviders& GetSelectWithDrawPaymentProvidersData() const;
    const PaymentProviderItem& GetSelectWithDrawPaymentProviderItemData() const;

    void OnBtnClick(Ref<Object> trsTarget);
    /// For every change of a cell's toggle.
    void ToggleChange();
    /// Opens the choice of country.
    void OnButtonClickSwitch();
    /// Opens the account form, or says in a toast why the chosen amount cannot be withdrawn.
    void BtnWithdrawCash();
    void BtnAd() {}

private:
    void Start() override;
    bool OnMessage(const Message& message) override;

    const WithdrawalInfoData& shown() const { return withdrawalInfoResponseData1.data.value(); }
    Ref<UIWithdrawCashItem> SelectedCell() const;
    void FillAmounts(const PaymentProviders& provider);
    Task<> PrefetchCountries();
    Task<> LoadCountriesAndSwitch();
    void OpenCountrySwitch() const;

    WithdrawalInfoResponseData withdrawalInfoResponseData1;
    Task<> loadingCountries_;
};

}  // namespace rewards
