/*
 * Fills one table of texts per language from three file formats and looks texts up by key.
 * `ReadWords` starts afresh, emptying all tables and the list of available languages. The other
 * two readers only add to tables that exist, so their texts are skipped if they run before it and
 * wiped if it runs again.
 */
#include "foundation/i18n/TextTables.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/culture/Strings.h"
#include "foundation/csv/CsvHelper.h"

namespace foundation {
namespace {

constexpr int kFirstDataRow = 2;

}  // namespace

TextTables::Table* TextTables::TableNamed(std::string_view languageName) {
    const auto language = LanguageNamed(languageName);
    // Null for an unknown name as well as for a language without a table, so the readers can skip
    // either with one test.
    return language && Has(*language) ? &_langs.at(*language) : nullptr;
}

const std::string* TextTables::Find(LanguageCode language, std::string_view key) const {
    if (!Has(language)) return nullptr;
    const Table& table = _langs.at(language);
    const auto found = table.find(key);
    return found == table.end() ? nullptr : &found->second;
}

void TextTables::ReadWords(const TextAsset& file) {
    const auto csv = CsvHelper::Create(file.name, file.text, true, true);
    // Each language gets a table, even one without a column in the file, so `Has` holds for all of
    // them from here on, also when the file has no rows.
    for (int i = 0; i < kLanguageCount; ++i) _langs[LanguageCode{i}] = {};
    _availableLangs.clear();
    if (csv->RowCount() == 0) return;

    for (const std::string& heading : csv->RawDataList().front()) {
        if (const auto language = LanguageNamed(heading)) _availableLangs.push_back(*language);
    }
    for (int row = kFirstDataRow; row < csv->RowCount(); ++row) {
        const CsvTable::Row& cells = csv->RawDataList()[row];
        // Column 0 holds the key, and the bound is this row's own length.
        for (int column = 1; column < std::ssize(cells); ++column) {
            if (Table* table = TableNamed(csv->Read(0, column))) table->try_emplace(cells.front(), cells[column]);
        }
    }
}

void TextTables::ReadSections(const TextAsset& file) {
    std::string key;
    // A Windows line end becomes two breaks, and the empty line between them names no language, so
    // it is skipped below.
    for (const std::string& line : Split(Replace(file.text, "\r", "\n"), '\n')) {
        if (line.starts_with('^')) {
            key = line;
            continue;
        }
        const auto cells = Split(line, '\t');
        Table* table = TableNamed(cells.front());
        // A line without text leaves an earlier one in place. Only the cell after the first tab is
        // taken: "EN", "Hello", "note" stores "Hello".
        if (table && cells.size() > 1 && !cells[1].empty()) (*table)[key] = cells[1];
    }
}

void TextTables::ReadList(const TextAsset& file) {
    const auto csv = CsvHelper::Create(file.name, file.text, true, true);
    const int idColumn = csv->GetColumnByColumnName("id");
    const int keyColumn = csv->GetColumnByColumnName("key");
    const auto add = [&](Table& table, const std::string& identifier, int row, int column) {
        if (identifier.empty()) return;
        // In a file named "shop", id "7" under the heading "name" gives "shop.7.name".
        const std::string key = file.name + "." + identifier + "." + csv->Read(0, column);
        // Unlike in `ReadSections`, a text that is already there stays. The repeat is reported in
        // development builds only.
        const bool isNew = table.try_emplace(key, csv->Read(row, column)).second;
        if (!isNew && Application::developmentBuild) Log::Warning("{} 重复添加", key);
    };

    for (int row = kFirstDataRow; row < csv->RowCount(); ++row) {
        for (int column = 0; column < std::ssize(csv->RawDataList()[row]); ++column) {
            Table* table = TableNamed(csv->Read(1, column));
            if (!table || column == idColumn || column == keyColumn) continue;
            add(*table, csv->Read(row, idColumn), row, column);
            add(*table, csv->Read(row, keyColumn), row, column);
        }
    }
}

}  // namespace foundation
