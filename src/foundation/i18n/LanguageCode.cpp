/*
 * Converts between language codes and their names, and picks a code for the device's culture. Both
 * directions use the enum's own description, so a new member needs no second list of names.
 */
#include "foundation/i18n/LanguageCode.h"

#include <utility>

#include <boost/describe/enum_to_string.hpp>

#include "engine/culture/Culture.h"

namespace foundation {

std::string_view LanguageName(LanguageCode language) {
    return boost::describe::enum_to_string(language, "?");
}

std::optional<LanguageCode> LanguageNamed(std::string_view name) {
    // Relies on the codes running from 0 without gaps.
    for (int i = 0; i < kLanguageCount; ++i) {
        if (LanguageName(LanguageCode{i}) == name) return LanguageCode{i};
    }
    return std::nullopt;
}

std::optional<LanguageCode> DeviceLanguage() {
    using enum LanguageCode;
    constexpr std::pair<std::string_view, LanguageCode> kByIsoCode[] = {{"en", EN}, {"fr", FR}, {"de", DE}, {"ja", JP},
                                                                        {"ko", KO}, {"pt", PT}, {"ru", RU}, {"es", ES}};
    const Culture& device = Culture::Current();
    // Chinese is decided by script before the table is searched: "Hant" gives TW, anything else
    // ZH.
    if (device.language() == "zh") return device.script() == "Hant" ? TW : ZH;
    for (const auto& [isoCode, language] : kByIsoCode) {
        if (device.language() == isoCode) return language;
    }
    return std::nullopt;
}

}  // namespace foundation
