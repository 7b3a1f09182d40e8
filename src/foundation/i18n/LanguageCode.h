#pragma once

#include <optional>
#include <string_view>

#include <boost/describe/enum.hpp>

#include "foundation/Floor.h"

namespace foundation {

/// The members' names are the languages' names in the text files and in the preference store.
/// ZH is simplified Chinese and TW traditional.
BOOST_DEFINE_ENUM_CLASS(LanguageCode, EN, ZH, TW, RU, ES, PT, FR, DE, JP, KO, ID, TH, AR, MA, PH)

inline constexpr int kLanguageCount = static_cast<int>(LanguageCode::PH) + 1;

std::string_view LanguageName(LanguageCode language);
/// The name must be in upper case.
std::optional<LanguageCode> LanguageNamed(std::string_view name);
/// The device's language, if it is one that the game may start in by itself.
std::optional<LanguageCode> DeviceLanguage();

}  // namespace foundation
