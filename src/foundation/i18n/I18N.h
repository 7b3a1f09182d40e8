#pragma once

#include "engine/core/Signal.h"
#include "foundation/i18n/I18nConfig.h"
#include "foundation/i18n/TextTables.h"
#include "foundation/singletons/SingletonComponent.h"

namespace foundation {

/// Every text of the user interface, by key and in the current language. It reads its files when it is first used.
class I18N : public SingletonComponent<I18N> {
public:
    using LanguageChange = Signal<LanguageCode>;
    /// The entry is null for a language that has none.
    using FontChange = Signal<const I18NFonts*>;

    static constexpr const char* kConfigPath = "i18n/I18nConfig";
    /// The preference that holds the current language's name.
    static constexpr const char* GAME_LANG = "game_language";

    // Both are raised inside `setLanguage`, in this order; the second only if there are font settings at all.
    static inline LanguageChange OnLanguageChanged;
    static inline FontChange OnFontChanged;

    /// The text in the current language, else in English, else `defText`; a development build shows the key in red
    /// instead of that. A backslash and "n" in the text are a line break.
    static std::string GetValue(std::string_view key, std::string_view defText = {});
    /// The same with "{0}", "{1}" and so on filled in.
    static std::string GetValue(std::string_view key, const std::vector<std::string>& parameters,
                                std::string_view defText);
    /// A cell of a list file, by its row's key or id.
    static std::string GetValue(std::string_view tableName, std::string_view key, std::string_view propertyName,
                                std::string_view defText);
    static std::string GetValue(std::string_view tableName, int mId, std::string_view propertyName,
                                std::string_view defText);
    /// In the current language itself.
    static bool HasKey(std::string_view key);

    LanguageCode gameLang() const { return _gameLang; }
    /// Remembers the language for the next launch. One that has no table gives English.
    void setLanguage(LanguageCode langCode);
    /// Throws `std::invalid_argument` for a text that is no language's name.
    void setLanguage(std::string_view langCode);
    const std::vector<LanguageCode>& availableLangs() const { return tables_.availableLangs(); }

    bool useCustomFonts() const { return _useCustomFonts; }
    /// The current language's font settings, or null.
    const I18NFonts* customFont() const { return _currentCustomFont; }

    /// Reads the configuration and its files, and chooses the first language.
    void Init(const std::string& configPath);

private:
    static constexpr LanguageCode _defaultLang = LanguageCode::EN;

    void Wake() override;
    void AdoptConfig();
    void ReadTexts();
    LanguageCode RequestedLanguage() const;

    static inline I18nConfig config;

    bool _keepDebugLanguage = false;
    bool _LangSave = false;
    std::optional<TextAsset> _langWordFile;
    std::optional<TextAsset> _langSectionFile;
    TextTables tables_;
    LanguageCode _gameLang = _defaultLang;

    bool _useCustomFonts = false;
    std::vector<I18NFonts> _langFonts;
    /// Points into `_langFonts`.
    const I18NFonts* _currentCustomFont = nullptr;
};

}  // namespace foundation
