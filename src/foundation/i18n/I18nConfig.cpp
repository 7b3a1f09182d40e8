/*
 * Produces a configuration from the object registered under a path, or else from a JSON file and
 * the text files in the same folder. A text file that cannot be read is logged and left out, while
 * JSON that does not parse means no configuration at all.
 */
#include "foundation/i18n/I18nConfig.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/json/Json.h"

namespace foundation {
namespace {

/// The JSON file. Font settings are not in it: a configuration that has them is built in code.
struct ConfigFile {
    std::string defaultLang;
    bool keepDebugLanguage = false;
    std::string langWordFile;
    std::string langSectionFile;
    std::vector<std::string> textFiles;
    bool langSave = false;
    JSON_RECORD(ConfigFile, (), defaultLang, keepDebugLanguage, langWordFile, langSectionFile, textFiles, langSave)
};

std::optional<TextAsset> ReadBeside(std::filesystem::path path, const std::string& fileName) {
    if (fileName.empty()) return std::nullopt;
    // Swaps the last part of the path: "cfg/main" with "words.csv" gives "cfg/words.csv".
    path.replace_filename(fileName);
    // The stem drops the extension, and `TextTables::ReadList` starts its keys with the asset's
    // name, so renaming a list file changes its keys.
    if (auto text = Resources::ReadFile(path.string())) return TextAsset{path.stem(), std::move(*text)};
    Log::Error("The text file {} is missing", path.string());
    return std::nullopt;
}

}  // namespace

const I18NFonts* I18NFonts::Find(const std::vector<I18NFonts>& entries, LanguageCode language) {
    const auto found = std::ranges::find(entries, language, &I18NFonts::lang);
    // Points into `entries`, so it holds only while that vector is neither changed nor destroyed.
    return found == entries.end() ? nullptr : &*found;
}

std::optional<I18nConfig> I18nConfig::Load(const std::string& path) {
    if (auto registered = Resources::Load<I18nConfig>(path)) return registered;
    const auto file = FromJson<ConfigFile>(Resources::ReadFile(path + ".json").value_or(""));
    if (!file) return std::nullopt;

    // A name that matches no language, such as "en" in lower case, falls back to EN.
    I18nConfig config{.defaultLang = LanguageNamed(file->defaultLang).value_or(LanguageCode::EN),
                      .keepDebugLanguage = file->keepDebugLanguage,
                      .langWordFile = ReadBeside(path, file->langWordFile),
                      .langSectionFile = ReadBeside(path, file->langSectionFile),
                      .langSave = file->langSave};
    for (const std::string& name : file->textFiles) {
        if (auto list = ReadBeside(path, name)) config.textFiles.push_back(std::move(*list));
    }
    return config;
}

}  // namespace foundation
