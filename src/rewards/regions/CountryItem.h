#pragma once

#include "kit/index/UIFrameIndex.h"
#include "rewards/regions/CountryEntry.h"
#include "server/records/WithdrawalRecords.h"

namespace rewards {

/// An earlier entry of the region popup, with built-in flags and a tab for each provider. No scene uses it.
class CountryItem : public Behaviour<CountryItem, CountryEntry> {
public:
    /// The flags of Brazil, Indonesia and Russia.
    Ref<UIFrameIndex> uIFrameIndex;
    /// The parent of the provider tabs, and their template, which carries a `CountryCode`.
    Ref<Object> countryGroup;
    Ref<Object> goCountryItem;

    void Init(const std::vector<PaymentProviders>& paymentProviders, const ChangeCountryData& changeCountryData);
    /// Leaves the flag as it is for any other country.
    void RefreshIcon();
};

}  // namespace rewards
