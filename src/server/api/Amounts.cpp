/*
 * Refuses server payloads whose amounts the game could not hold. Each `CheckAmounts` overload
 * walks the amounts of one record type and passes them, with their path in the payload, to
 * `CheckAmount`, which throws at the first bad one. `ReadAnswer` calls the overloads before it
 * returns a record, so a caller gets either a checked record or an exception.
 */
#include "server/api/Amounts.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/culture/Culture.h"
#include "engine/json/Json.h"

namespace server {
namespace {

// Both ends are allowed: 0 and 16777216 pass, 16777218 throws. The test for finite values is
// needed for NaN, which compares false with both limits and would otherwise pass.
void CheckAmount(double value, const std::string& field) {
    if (!std::isfinite(value) || value < 0 || value > kMostAmount) {
        throw JsonError(fmt::format("data.{} is no amount the game can hold: {}", field, value));
    }
}

/// The claim's numbers are texts in the culture "en".
void CheckAmountText(const std::string& text, const std::string& field) {
    // A text that does not parse is skipped, while "-1" parses and throws.
    if (const auto value = Culture::Named("en").ParseDouble(text)) CheckAmount(*value, field);
}

void CheckItems(const std::vector<PaymentProviders>& providers) {
    for (std::size_t i = 0; i < providers.size(); ++i) {
        const auto& items = providers[i].items;
        for (std::size_t j = 0; j < items.size(); ++j) {
            // Ends in a dot so that the field name can follow, as in
            // "data.paymentProviders[0].items[2].coin". Both indexes count from 0.
            const std::string item = fmt::format("paymentProviders[{}].items[{}].", i, j);
            CheckAmount(items[j].amount, item + "amount");
            CheckAmount(items[j].coin, item + "coin");
            CheckAmount(items[j].commissionAmount, item + "commissionAmount");
            CheckAmount(items[j].commissionCoin, item + "commissionCoin");
        }
    }
}

}  // namespace

void CheckAmounts(const InfoData& data) {
    CheckAmount(data.udCoin, "udCoin");
    CheckAmount(data.udAmount, "udAmount");
}

void CheckAmounts(const RewardData& data) {
    CheckAmountText(data.udCoin, "udCoin");
    CheckAmountText(data.udAmount, "udAmount");
    CheckAmountText(data.rewardCoin, "rewardCoin");
    CheckAmountText(data.rewardAmount, "rewardAmount");
}

void CheckAmounts(const WithdrawalInfoData& data) {
    CheckAmount(data.udCoin, "udCoin");
    CheckAmount(data.udAmount, "udAmount");
    CheckAmount(data.udAvailableAmount, "udAvailableAmount");
    CheckAmount(data.udPendingAmount, "udPendingAmount");
    CheckItems(data.paymentProviders);
}

void CheckAmounts(const WithdrawalRecordListData& data) {
    for (std::size_t i = 0; i < data.record.size(); ++i) {
        CheckAmount(data.record[i].amount, fmt::format("record[{}].amount", i));
        CheckAmount(data.record[i].coin, fmt::format("record[{}].coin", i));
    }
}

}  // namespace server
