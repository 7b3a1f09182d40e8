/*
 * Loads the language configuration and the text tables, chooses the first language, and then
 * answers look-ups by key. The order in `Init` matters: the configuration names the files to read,
 * and the choice of language asks the tables what they hold. The static look-ups go through the
 * shared instance and read its current language, falling back to English.
 */
#include "foundation/i18n/I18N.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/culture/FormatText.h"
#include "engine/culture/Strings.h"
#include "engine/store/Preferences.h"

namespace foundation {
namespace {

std::string MissingText(std::string_view key, std::string_view defText) {
    if (!Application::developmentBuild) return std::string(defText);
    Log::Warning("{}is not find, use default:{}", key, defText);
    return fmt::format("#<color=red>{}</color>", key);
}

}  // namespace

void I18N::Wake() {
    // Whoever already listens for the language will ask for texts before this wake is over.
    m_instance = this;
    Log::Info(" 初始化！");
    Init(kConfigPath);
}

void I18N::Init(const std::string& configPath) {
    // Without a loaded configuration the defaults serve, so the start goes on.
    config = I18nConfig::Load(configPath).value_or(I18nConfig{});
    AdoptConfig();
    ReadTexts();

    const LanguageCode requested = RequestedLanguage();
    // `AdoptConfig` has just put the configured language into `_gameLang`; in debug mode it wins
    // over the saved and the device language. The table check below still matters then, because
    // `setLanguage` skips its own in that mode.
    LanguageCode language = _keepDebugLanguage ? _gameLang : requested;
    if (!tables_.Has(language)) {
        Log::Info("NOT SUPPORT LANG:{} USE:{} instead", LanguageName(language), LanguageName(_defaultLang));
        language = _defaultLang;
    }
    try {
        setLanguage(language);
    } catch (const std::exception&) {
        // The failed attempt may already have stored its language, which this call overwrites. A
        // second failure reaches the caller.
        setLanguage(_defaultLang);
    }
}

void I18N::AdoptConfig() {
    _keepDebugLanguage = config.keepDebugLanguage;
    _LangSave = config.langSave;
    _gameLang = config.defaultLang;
    _langWordFile = config.langWordFile;
    _langSectionFile = config.langSectionFile;
    _langFonts = config.customFonts;
    _useCustomFonts = !_langFonts.empty();
    // The old pointer led into the list that was just replaced.
    _currentCustomFont = nullptr;
}

void I18N::ReadTexts() {
    // Starts from empty tables, so that a repeated `Init` does not keep texts of the earlier
    // configuration.
    tables_ = {};
    if (_langWordFile) tables_.ReadWords(*_langWordFile);
    if (_langSectionFile) tables_.ReadSections(*_langSectionFile);
    for (const TextAsset& list : config.textFiles) tables_.ReadList(list);
}

LanguageCode I18N::RequestedLanguage() const {
    if (_LangSave && Preferences::Has(GAME_LANG)) {
        // A saved name that is not recognised gives English; the device's language is not
        // consulted.
        return LanguageNamed(Preferences::GetText(GAME_LANG)).value_or(_defaultLang);
    }
    Log::Info("本机语言是:{}", Culture::Current().languageName());
    return DeviceLanguage().value_or(_defaultLang);
}

void I18N::setLanguage(LanguageCode langCode) {
    if (_keepDebugLanguage) {
        Log::Info("Using Game language,{}", LanguageName(langCode));
    } else if (!tables_.Has(langCode)) {
        Log::Error("Language {} not recognized! Using default language.", LanguageName(langCode));
        langCode = _defaultLang;
    }
    // Set before the signal, because listeners ask for texts while it is raised and `GetValue`
    // reads this field.
    _gameLang = langCode;
    Preferences::SetText(GAME_LANG, LanguageName(_gameLang));
    OnLanguageChanged(_gameLang);
    _currentCustomFont = I18NFonts::Find(_langFonts, _gameLang);
    if (_useCustomFonts) OnFontChanged(_currentCustomFont);
}

void I18N::setLanguage(std::string_view langCode) {
    const auto language = LanguageNamed(langCode);
    if (!language) throw std::invalid_argument(fmt::format("\"{}\" is no language", langCode));
    setLanguage(*language);
}

// Does not fall back to English, and an entry with an empty text still counts as present.
bool I18N::HasKey(std::string_view key) {
    return Instance().tables_.Find(Instance()._gameLang, key) != nullptr;
}

std::string I18N::GetValue(std::string_view key, std::string_view defText) {
    return GetValue(key, {}, defText);
}

std::string I18N::GetValue(std::string_view key, const std::vector<std::string>& parameters, std::string_view defText) {
    const I18N& self = Instance();
    const std::string* found = self.tables_.Find(self._gameLang, key);
    // An empty text in the current language is returned as it is; only a missing entry leads to
    // English, where an empty text counts as missing. An empty key gives "" without a warning.
    if (!found) {
        if (key.empty()) return {};
        found = self.tables_.Find(_defaultLang, key);
        if (!found || found->empty()) return MissingText(key, defText);
    }
    // Done before the parameters go in, so a backslash and "n" inside a parameter are left alone
    // by this step.
    const std::string text = Replace(*found, "\\n", "\n");
    return parameters.empty() ? text : FillPlaceholders(text, parameters);
}

std::string I18N::GetValue(std::string_view tableName, std::string_view key, std::string_view propertyName,
                           std::string_view defText) {
    // The cell ("item", "5", "name") has the key "item.5.name". The inner call gets no default, so
    // a missing cell comes back empty and `defText` replaces it; in a development build the red
    // key comes back instead.
    const std::string text = GetValue(fmt::format("{}.{}.{}", tableName, key, propertyName));
    return text.empty() ? std::string(defText) : text;
}

std::string I18N::GetValue(std::string_view tableName, int mId, std::string_view propertyName,
                           std::string_view defText) {
    return GetValue(tableName, std::to_string(mId), propertyName, defText);
}

}  // namespace foundation
