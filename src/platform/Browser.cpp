/*
 * Hands an address to the installed browser if it passes `MayOpen`, and logs a warning otherwise.
 */
#include "platform/Browser.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/culture/Strings.h"

namespace platform {

void Browser::Open(const std::string& address) {
    if (MayOpen(address)) {
        Current().Show(address);
    } else {
        Log::Warning("Not opening \"{}\": it is no web or store address", address);
    }
}

bool Browser::MayOpen(const std::string& address) {
    const auto begins = [&](std::string_view scheme) {
        return address.size() > scheme.size() && EqualsIgnoringCase(address.substr(0, scheme.size()), scheme);
    };
    // Taken as unsigned, or the bytes of UTF-8 letters could be negative and count as control
    // characters.
    const bool printable = std::ranges::none_of(address, [](unsigned char sign) { return sign < ' '; });
    return printable && (begins("http://") || begins("https://") || begins("market://"));
}

}  // namespace platform
