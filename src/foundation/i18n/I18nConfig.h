#pragma once

#include <vector>

#include "engine/text/TextStyle.h"
#include "foundation/i18n/LanguageCode.h"
#include "foundation/tools/TextAsset.h"

namespace foundation {

/// How texts look in one language. Each setting counts only when its `custom` switch is on.
struct I18NFonts {
    LanguageCode lang = LanguageCode::EN;
    /// Null for the text's own font.
    const Font* font = nullptr;
    bool customLineSpacing = false;
    float lineSpacing = 1;
    bool customFontSizeOffset = false;
    int fontSizeOffsetPercent = 0;
    /// The offset also applies to the largest size of a text that shrinks to fit.
    bool fontMaxSizeOffset = false;
    bool customAlignment = false;
    TextAlignment alignment = TextAlignment::Left;
    bool customFontStyle = false;
    FontStyle fontStyle = FontStyle::Normal;

    /// The first entry for the language, or null.
    static const I18NFonts* Find(const std::vector<I18NFonts>& entries, LanguageCode language);
};

struct I18NStrings {
    LanguageCode language = LanguageCode::EN;
    std::string text;
};

/// Where the texts come from, and how the first language is chosen. `TextTables` describes the three kinds of file.
struct I18nConfig {
    LanguageCode defaultLang = LanguageCode::EN;
    /// Starts in `defaultLang` whatever the device and the player say, and accepts a language that has no table.
    bool keepDebugLanguage = false;
    std::optional<TextAsset> langWordFile;
    std::optional<TextAsset> langSectionFile;
    std::vector<TextAsset> textFiles;
    /// Starts in the language that was last used.
    bool langSave = false;
    std::vector<I18NFonts> customFonts;

    /// The one registered under `path`, else the file `path`.json, which names the text files beside it.
    static std::optional<I18nConfig> Load(const std::string& path);
};

}  // namespace foundation
