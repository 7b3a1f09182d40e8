#pragma once

#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/InputField.h"
#include "kit/index/UISwitchChild.h"
#include "rewards/Floor.h"
#include "server/records/WithdrawalRecords.h"

namespace rewards {

/// The form in which the player names an account at the chosen provider and sends the withdrawal. What is typed goes
/// to the server and nowhere else: it must never be logged, tracked or saved.
class UIRBWithdraw : public Behaviour<UIRBWithdraw> {
public:
    Ref<Text> rnBalanceMoney;
    Ref<Text> rnBalanceCoin;
    /// The provider's logo and name.
    Ref<Image> icon;
    Ref<Text> payName;
    /// The dialling prefix. It is only shown, never sent.
    Ref<Text> phoneNum;
    /// Its children: an account input for each of `GetInputTypeNum`, then `fullName`, `dropdown` and `uISwitchChild`.
    /// The first child of every input is its hint.
    Ref<Object> accountTypeRoot;
    Ref<InputField> fullName;
    /// The kinds of document.
    Ref<Dropdown> dropdown;
    /// An input of the document's number for each of `GetInputTypeNum`.
    Ref<UISwitchChild> uISwitchChild;

    /// Brings the opened window in, with the inputs that the provider asks for. What was typed before stays.
    void Init(const Ref<Text>& balanceMoney, const Ref<Text>& balanceCoin, const PaymentProviders& provider,
              const PaymentProviderItem& item, const std::string& countryCode, int customWithdrawalAmount);

    // The steps of `Init`.
    void RefreshIcon(const std::string& countryCode);
    void HideAccountInputs();
    void ShowInputType();
    void ShowAccountNoType();
    void ShowFullName();
    void ShowDocument();
    void SetDropDown();
    void RefreshPhoneNum();

    /// 1 for a phone number, 2 for an e-mail address, 3 for a number and 0 for any other text.
    static int GetInputTypeNum(std::string_view inputType);
    /// Takes the kind of document that the dropdown shows; none while it is hidden.
    void GetRequestValue();
    /// Reads the inputs. True if one that is shown is empty.
    bool CheckInputText();

    /// Does nothing while an earlier press is still being answered, or once the form is leaving. While the outcome of
    /// the last withdrawal is unknown, it asks the server again instead of sending.
    void OnButtonClickWithdrawal();
    /// Sends what `CheckInputText` has read. The form stays open unless the server agrees. A withdrawal that reached
    /// the server with no whole answer may have been carried out: then the form says that the outcome is not known, and
    /// shows what the server holds.
    Task<> Withdrawal();
    /// What happens instead while earning is off: a wait, and an error.
    Task<> DelayTime();
    /// With `isTrue`, the success page follows.
    void Close(bool isTrue);
    void BtnWithdrawalRecord();

private:
    WithdrawalRequestData Request() const;
    /// Loads the records and the balances that the server holds, and shows them here, under the form and on the main
    /// screen. Until the balances have come, no withdrawal is sent.
    Task<> LearnOutcome();

    PaymentProviders paymentProviders;
    PaymentProviderItem paymentProviderItem;
    int customAmount = 0;
    int m_inputTypeNum = 0;
    std::string accountNoStr;
    std::string documentId;
    std::string documentType;

    Task<> sending_;
    bool leaving_ = false;
    bool outcomeUnknown_ = false;
};

}  // namespace rewards
