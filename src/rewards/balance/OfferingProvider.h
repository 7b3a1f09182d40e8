#pragma once

#include <optional>

#include "rewards/Floor.h"
#include "server/records/WithdrawalRecords.h"

namespace rewards {

/// The provider at `index`, if the answer has one there that offers any amount.
inline const PaymentProviders* OfferingProvider(const std::optional<WithdrawalInfoResponseData>& info, int index = 0) {
    if (!info || !info->data || index < 0 || index >= std::ssize(info->data->paymentProviders)) return nullptr;
    const PaymentProviders& provider = info->data->paymentProviders[static_cast<std::size_t>(index)];
    return provider.items.empty() ? nullptr : &provider;
}

}  // namespace rewards
