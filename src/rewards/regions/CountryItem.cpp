/*
 * Fills an entry with its country, its provider tabs and a built-in flag.
 */
#include "rewards/regions/CountryItem.h"

#include <array>

#include "rewards/cashout/CountryCode.h"

namespace rewards {

void CountryItem::Init(const std::vector<PaymentProviders>& paymentProviders,
                       const ChangeCountryData& changeCountryData) {
    // Comes first, because it sets the countryCode that the tabs and the flag are chosen by.
    ShowCountry(changeCountryData);
    CountryCode::FillTabs(*countryGroup, *goCountryItem, paymentProviders, countryCode);
    RefreshIcon();
}

void CountryItem::RefreshIcon() {
    // The order must match the frames of uIFrameIndex: "ID" is found at position 1 and shows frame
    // 1.
    constexpr std::array<std::string_view, 3> kFlags{"BR", "ID", "RU"};
    const auto found = std::ranges::find(kFlags, countryCode);
    if (found != kFlags.end()) uIFrameIndex->SetIndex(static_cast<int>(found - kFlags.begin()));
}

}  // namespace rewards
