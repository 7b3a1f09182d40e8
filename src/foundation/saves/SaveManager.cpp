#include "foundation/saves/SaveManager.h"

#include "engine/core/Log.h"

namespace foundation {

void SaveManager::SetAside(const std::string& storageKey) {
    // The parser's message stays out of the log: it quotes the text, which may hold a token.
    Log::Error("The saved record {} cannot be read, and is set aside", storageKey);
    Preferences::SetText(storageKey + kUnreadableSuffix, Preferences::GetText(storageKey));
}

}  // namespace foundation
