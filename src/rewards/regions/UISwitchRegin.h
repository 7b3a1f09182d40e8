#pragma once

#include "engine/core/Object.h"
#include "rewards/Floor.h"
#include "server/records/UserRecords.h"
#include "server/records/WithdrawalRecords.h"

namespace rewards {

/// The popup in which the player changes the account's country, and with it the currency and the providers.
class UISwitchRegin : public Behaviour<UISwitchRegin> {
public:
    /// It has fired once its object is destroyed. An answer that comes after that is only judged.
    using CancellationToken = Ref<Object>;

    /// What a chosen entry sends upwards, with its country's code.
    static constexpr const char* kChosenMessage = "ReceiveMessage";

    /// The template of an entry, which carries a `SwitchItem`, and the entries' parent.
    Ref<Object> itemPre;
    Ref<Object> content;

    /// What a confirmation will send.
    std::string curToChangeCountryCode;
    std::vector<WithdrawalInfoResponseData> withdrawalInfoResponseDatas;

    /// Shows the popup, with the entry of `currentCode` chosen.
    void Init(const ChangeCountryListData& countries, const std::string& currentCode);
    void RefreshData(const CancellationToken& cancellationToken);
    void ReceiveMessage(const std::string& code) { curToChangeCountryCode = code; }
    /// Does nothing while an earlier press is still being answered.
    void OnButtonClickConfirm();
    /// The popup stays open unless the server agrees and `isClose` is set.
    Task<> HttpChangeCountry(CancellationToken cancellationToken, bool isClose);
    void Close();
    /// Adds a good answer to `withdrawalInfoResponseDatas`.
    Task<> GetWithdrawalInfoResponseData(CancellationToken cancellationToken);

private:
    bool OnMessage(const Message& message) override;

    ChangeCountryListData changeCountryListData;
    std::string curCountryCode;
    /// The entry of `curCountryCode` has been found in this opening.
    bool isOn = false;
    CancellationToken cancellationToken1;
    Task<> changing_;
};

}  // namespace rewards
