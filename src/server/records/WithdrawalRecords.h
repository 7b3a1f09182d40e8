/*
 * Carries a withdrawal from the offer to its history. `WithdrawalInfoData` lists the providers,
 * each with its account form and the items to choose from. The choice and the filled-in form go
 * out as a `WithdrawalRequestData`, and `WithdrawalData` answers it. The order query and the paged
 * list then report on withdrawals already made, sharing the fields of `WithdrawalOrderQueryData`.
 */
#pragma once

#include <vector>

#include "server/records/PublicResponseData.h"

namespace server {

/// An entry of the account form.
struct FormInput {
    /// "TEXT", "PHONE_NUMBER", "EMAIL" or "NUMBER".
    std::string inputType;
    std::string displayText;
    JSON_RECORD(FormInput, (), inputType, displayText)
};
using AccountNo = FormInput;
using DocumentId = FormInput;

struct FullName {
    /// `kYes` if the form asks for it.
    std::string require;
    std::string displayText;
    JSON_RECORD(FullName, (), require, displayText)
};

// One kind of document under two texts, a name for display and a value for the request. They may
// differ, so neither can stand in for the other.
struct DocumentType {
    std::string showName;
    std::string requestValue;
    JSON_RECORD(DocumentType, (), showName, requestValue)
};

struct Document {
    /// `kYes` if the form asks for it.
    std::string require;
    // The kinds to choose from. An empty list offers none.
    std::vector<DocumentType> documentType;
    /// Without it, the form asks for the kind of document alone.
    std::optional<DocumentId> documentId;
    JSON_RECORD(Document, (), require, documentType, documentId)
};

/// The account form that a provider needs.
struct InputParams {
    // Has no `require` flag, unlike the name and the document.
    AccountNo accountNo;
    FullName fullName;
    Document document;
    JSON_RECORD(InputParams, (), accountNo, fullName, document)
};

/// One way to withdraw.
struct PaymentProviderItem {
    // Values of `type`.
    static constexpr int kFixedAmount = 1;
    static constexpr int kTypedAmount = 2;

    int id = 0;
    float amount = 0;
    int coin = 0;
    std::string currencyCode;
    // A count for this item alone; `allTimes` belongs to the same item.
    int remainTimes = 0;
    int allTimes = 0;
    // With `commissionSwitch` at 1, an amount of 10 and a commission of 0.5 make 10.5, and 1000
    // coins with a commission of 50 make 1050.
    float commissionAmount = 0;
    int commissionCoin = 0;
    /// 1 adds the commission to the amount and the coins.
    int commissionSwitch = 0;
    // Whole numbers, although `amount` may have a fraction.
    int maxWithdrawalAmount = 0;
    int minWithdrawalAmount = 0;
    // The default of 0 is neither of the two kinds above, so an item that was never filled in
    // matches none.
    int type = 0;
    JSON_RECORD(PaymentProviderItem, (), id, amount, coin, currencyCode, remainTimes, allTimes, commissionAmount,
                commissionCoin, commissionSwitch, maxWithdrawalAmount, minWithdrawalAmount, type)
};

/// One provider.
struct PaymentProviders {
    int id = 0;
    // Starts as a fixed word and not as an empty text, as does `logoUrl`. A test for emptiness
    // therefore does not reveal a provider that was given neither.
    std::string name = "PayerMax";
    std::string logoUrl = "PayerMax";
    std::string accountNoType;
    InputParams inputParams;
    std::vector<PaymentProviderItem> items;
    JSON_RECORD(PaymentProviders, (), id, name, logoUrl, accountNoType, inputParams, items)
};

// The balances here are the server's at the time of the answer. `GetWithdrawalInfo` takes the
// codes from this record when they are not empty, and loads the logo of the first provider only.
struct WithdrawalInfoData {
    float udAmount = 0;
    float udAvailableAmount = 0;
    float udPendingAmount = 0;
    int udCoin = 0;
    std::string countryCode;
    std::string currencyCode;
    std::string nationalFlagUrl;
    std::vector<PaymentProviders> paymentProviders;
    JSON_RECORD(WithdrawalInfoData, (), udAmount, udAvailableAmount, udPendingAmount, udCoin, countryCode, currencyCode,
                nationalFlagUrl, paymentProviders)
};
using WithdrawalInfoResponseData = ResponseData<WithdrawalInfoData>;

struct WithdrawalRequestData {
    /// The `type` of the chosen item.
    int withdrawalType = 0;
    std::string accountNo;
    std::string email;
    std::string fullName;
    std::string documentType;
    std::string documentId;
    // An integer, so a typed amount travels in whole units: 12 can be sent, 12.75 cannot.
    int customWithdrawalAmount = 0;
    // Identifies the provider, and the next field the item within it. Both are needed, as each
    // provider has its own list of items.
    int paymentProviderId = 0;
    int paymentProviderItemId = 0;
    JSON_RECORD(WithdrawalRequestData, (), withdrawalType, accountNo, email, fullName, documentType, documentId,
                customWithdrawalAmount, paymentProviderId, paymentProviderItemId)
};

struct WithdrawalData {
    // A text here but a number in the order query, so it has to be converted before it is used
    // there.
    std::string orderId;
    int reduceCoin = 0;
    int reduceAmount = 0;
    float udAmount = 0;
    int udAvailableAmount = 0;
    int udPendingAmount = 0;
    int udCoin = 0;
    int status = 0;
    std::string currencyCode;
    float commissionAmount = 0;
    // The spelling is the key on the wire. Correcting it would lose the value.
    int commissionCion = 0;
    JSON_RECORD(WithdrawalData, (), orderId, reduceCoin, reduceAmount, udAmount, udAvailableAmount, udPendingAmount,
                udCoin, status, currencyCode, commissionAmount, commissionCion)
};
using WithdrawalResponseData = ResponseData<WithdrawalData>;

struct WithdrawalRecordRequestData {
    // Values of `status`.
    static constexpr int kCompleted = 1;
    static constexpr int kUnderReview = 2;

    int pageNum = 0;
    int pageSize = 0;
    // The default of 0 is neither status above, so the caller has to choose one.
    int status = 0;
    JSON_RECORD(WithdrawalRecordRequestData, (), pageNum, pageSize, status)
};

struct WithdrawalOrderQueryRequestData {
    int orderId = 0;
    JSON_RECORD(WithdrawalOrderQueryRequestData, (), orderId)
};

/// Where one withdrawal stands.
struct WithdrawalOrderQueryData {
    int orderId = 0;
    int status = 0;
    int coin = 0;
    std::string currencyCode;
    int commissionSwitch = 0;
    float commissionAmount = 0;
    int commissionCoin = 0;
    std::string countryCode;
    float amount = 0;
    JSON_RECORD(WithdrawalOrderQueryData, (), orderId, status, coin, currencyCode, commissionSwitch, commissionAmount,
                commissionCoin, countryCode, amount)
};
using WithdrawalOrderQueryResponseData = ResponseData<WithdrawalOrderQueryData>;

// One line of the history: everything that an order query returns, and the time of creation as
// text.
struct WithdrawalRecordData : WithdrawalOrderQueryData {
    std::string createTime;
    JSON_RECORD(WithdrawalRecordData, (WithdrawalOrderQueryData), createTime)
};

struct WithdrawalRecordListData {
    std::vector<WithdrawalRecordData> record;
    JSON_RECORD(WithdrawalRecordListData, (), record)
};
using WithdrawalRecordResponseData = ResponseData<WithdrawalRecordListData>;

}  // namespace server
