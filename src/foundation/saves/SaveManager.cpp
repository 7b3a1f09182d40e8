/*
 * Tells whether a stored value is of the kind a record needs, and copies an unreadable one to a
 * second key.
 */
#include "foundation/saves/SaveManager.h"

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace foundation {

bool SaveManager::HoldsTextOrNothing(const std::string& storageKey) {
    const auto found = Preferences::all().find(storageKey);
    // A missing key passes, while a stored number does not.
    return found == Preferences::all().end() || std::holds_alternative<std::string>(found->second);
}

void SaveManager::SetAside(const std::string& storageKey) {
    const std::string aside = storageKey + kUnreadableSuffix;
    // The parser's message stays out of the line: it quotes the text, which may hold a token.
    Log::TellUser(
        fmt::format("The saved record {} cannot be read. It is kept as {}, and starts afresh.", storageKey, aside));
    // `at` throws for a missing key, so the record must exist. The value is copied out before
    // anything is written, and only the branch for its type stores it, so the type is kept.
    const Preferences::Value value = Preferences::all().at(storageKey);
    if (const int* number = std::get_if<int>(&value)) Preferences::SetInt(aside, *number);
    if (const float* number = std::get_if<float>(&value)) Preferences::SetFloat(aside, *number);
    if (const std::string* text = std::get_if<std::string>(&value)) Preferences::SetText(aside, *text);
}

}  // namespace foundation
