#pragma once

#include "engine/ui/Image.h"
#include "rewards/regions/CountryEntry.h"

namespace rewards {

/// A country in the region popup, with its flag and the logos of its payment providers.
class SwitchItem : public Behaviour<SwitchItem, CountryEntry> {
public:
    Ref<Image> iconCountry;
    /// The parent of the logos, and their template.
    Ref<Object> goCountryItem;
    Ref<Image> icon_Pay;

    void Init(const ChangeCountryData& changeCountryData);
    /// Shows the logos that are cached for the country, in the order in which they came; with none, downloads them all.
    void RefreshIcon(const ChangeCountryData& changeCountryData);
    /// A cell for each logo. Without `isLoad` they are empty.
    void SetPaymentProvidersLogo(const ChangeCountryData& changeCountryData, bool isLoad);
    /// Hides the cells for which the country has no logo.
    void CheckChildCount(const ChangeCountryData& changeCountryData);
};

}  // namespace rewards
