#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "rewards/Floor.h"
#include "server/records/UserRecords.h"

namespace rewards {

/// What the entries of a list of countries share. An entry's object also carries the toggle that chooses it.
class CountryEntry : public Component {
public:
    std::string countryCode;
    /// The country's name and code.
    Ref<Text> countryTxt;
    /// Shown while the toggle is on.
    Ref<Object> select;

    /// Tells the popup above it that this country is chosen.
    void SendMessageUpwards();

protected:
    void ShowCountry(const ChangeCountryData& country);
};

}  // namespace rewards
