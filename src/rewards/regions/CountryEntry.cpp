/*
 * Shows a country's name and code, ties the selection mark to the toggle, and sends the code up to
 * the popup when the entry is chosen.
 */
#include "rewards/regions/CountryEntry.h"

#include "engine/ui/Toggle.h"
#include "rewards/regions/UISwitchRegin.h"

namespace rewards {

void CountryEntry::SendMessageUpwards() {
    object().SendUp(UISwitchRegin::kChosenMessage, countryCode);
}

void CountryEntry::ShowCountry(const ChangeCountryData& country) {
    countryCode = country.countryCode;
    countryTxt->SetText(country.countryName + "/" + country.countryCode);

    Signal<bool>& toggled = object().Get<Toggle>()->onValueChanged;
    // Entries can be filled again, and without this each filling would add one more listener.
    toggled.RemoveListenersOf(this);
    toggled.Listen(this, [this](bool on) { select->SetActive(on); });
}

}  // namespace rewards
