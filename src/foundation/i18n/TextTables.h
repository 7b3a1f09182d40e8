#pragma once

#include <map>
#include <vector>

#include "foundation/i18n/LanguageCode.h"
#include "foundation/tools/TextAsset.h"

namespace foundation {

/// The texts of every language by key. Only the word file makes tables, so it is read first.
class TextTables {
public:
    /// CSV. Row 0 names a language above each column, row 1 is for notes, and each later row is a key and its texts.
    /// The first row of a key counts.
    void ReadWords(const TextAsset& file);
    /// For long texts. A line that starts with "^" is a key, the "^" included; the lines below it are a language,
    /// a tab and the text. They replace earlier texts.
    void ReadSections(const TextAsset& file);
    /// CSV. Row 0 names the columns and row 1 the language of each that holds text. A cell is found under
    /// "file.id.column", by the row's "id" and by its "key".
    void ReadList(const TextAsset& file);

    bool Has(LanguageCode language) const { return _langs.contains(language); }
    /// Null when the language has no such key; an empty text is a text.
    const std::string* Find(LanguageCode language, std::string_view key) const;
    /// Those that the word file has a column for, in its order.
    const std::vector<LanguageCode>& availableLangs() const { return _availableLangs; }

private:
    using Table = std::map<std::string, std::string, std::less<>>;

    Table* TableNamed(std::string_view languageName);

    std::map<LanguageCode, Table> _langs;
    std::vector<LanguageCode> _availableLangs;
};

}  // namespace foundation
