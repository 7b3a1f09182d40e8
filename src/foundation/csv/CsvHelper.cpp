/*
 * Keeps the named tables and moves values between their cells and the fields of records, which
 * reach it as lists of `CsvField`. On the way in, `FillFromRow` and `FillFromValueColumn` read a
 * cell and `TrySet` passes it to `FieldSetter`, turning an exception into a message to log, so
 * that the other fields are still filled. On the way out, `Export` turns fields into columns of
 * name, type word and text, and `Line` joins one of these three. The tables and the buffer for
 * lines live in one lasting `Registry`.
 */
#include "foundation/csv/CsvHelper.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/Lasting.h"
#include "engine/core/Log.h"
#include "engine/culture/FormatText.h"
#include "engine/culture/Strings.h"

namespace foundation {
namespace {

constexpr char kListSeparator = ',';
/// The names, the types and one record.
constexpr std::size_t kFewestLines = 3;

struct Registry {
    std::map<std::string, CsvHelper::Table> tableDict;
    /// Where the exports gather a line.
    std::string _stringBuilder;
};

// Numbers are read by the rules of the current culture. A truth value never fails: whatever is not
// exactly "1" or "true" is false.
template <class T>
std::optional<T> Parse(const std::string& text) {
    const Culture& culture = Culture::Current();
    if constexpr (std::is_same_v<T, int>) return culture.ParseInt(text);
    if constexpr (std::is_same_v<T, std::int64_t>) return culture.ParseLong(text);
    if constexpr (std::is_same_v<T, float>) return culture.ParseFloat(text);
    if constexpr (std::is_same_v<T, double>) return culture.ParseDouble(text);
    if constexpr (std::is_same_v<T, bool>) return text == "1" || text == "true";
    if constexpr (std::is_same_v<T, std::string>) return text;
}

struct FieldSetter {
    const CsvField& field;
    const std::string& text;

    template <class T>
    void operator()(T* value) const {
        // Parsed before it is assigned, so that a failure leaves the old value in place.
        const auto parsed = Parse<T>(text);
        if (!parsed) throw std::invalid_argument(fmt::format("\"{}\" is no value for {}.", text, field.name));
        *value = *parsed;
    }
    template <class T>
    void operator()(std::vector<T>* list) const {
        // Unlike a single number, a bad element does not throw but becomes a default value:
        // "1,x,3" gives the integers 1, 0, 3. The separator is a comma whatever the table's own
        // is, so in a table split by commas such a cell must be quoted.
        list->clear();
        for (const std::string& part : Split(text, kListSeparator)) list->push_back(Parse<T>(part).value_or(T{}));
    }
    void operator()(const CsvField::Enumeration& enumeration) const {
        // Of several members whose names match but for case, the greatest value counts.
        std::optional<int> named;
        for (const auto& [value, name] : enumeration.members) {
            if (EqualsIgnoringCase(name, text)) named = std::max(named.value_or(value), value);
        }
        // Text that is neither a name nor a number stands for 0, and a number is assigned only if
        // some member has it. With None = 0 and Red = 1, "blue" gives None and "7" changes
        // nothing.
        const int number = named ? *named : Parse<int>(text).value_or(0);
        if (std::ranges::count(enumeration.members, number, &std::pair<int, std::string>::first) > 0) {
            enumeration.assign(number);
        }
    }
    void operator()(const CsvField::Other&) const {
        // Without a handler the field stays as it is, and nothing is reported.
        if (CsvHelper::onConvertFieldValue) CsvHelper::onConvertFieldValue(field, text);
    }
};

/// What went wrong, if anything did. An empty cell leaves the field alone.
std::optional<std::string> TrySet(const CsvField& field, const std::string& text) {
    try {
        if (!text.empty()) CsvHelper::ConvertFieldValue(field, text);
        return std::nullopt;
    } catch (const std::exception& error) {
        return error.what();
    }
}

/// Empty for the types that are not exported.
template <class T>
constexpr std::string_view kTypeWord{};
template <>
constexpr std::string_view kTypeWord<int> = "int";
template <>
constexpr std::string_view kTypeWord<std::int64_t> = "long";
template <>
constexpr std::string_view kTypeWord<float> = "float";
template <>
constexpr std::string_view kTypeWord<std::string> = "string";

struct Exported {
    std::string name, typeWord, text;
};

struct FieldExporter {
    const std::string& name;

    template <class T>
    std::optional<Exported> operator()(T* value) const {
        // `bool` and `double` have no type word, so such fields are dropped here, and lists of
        // `double` below.
        if (kTypeWord<T>.empty()) return std::nullopt;
        return Exported{name, std::string(kTypeWord<T>), ToText(*value)};
    }
    template <class T>
    std::optional<Exported> operator()(std::vector<T>* list) const {
        if (kTypeWord<T>.empty()) return std::nullopt;
        std::vector<std::string> texts;
        for (const T& element : *list) texts.push_back(ToText(element));
        // The integers 1 and 2 give the type "int[]" and the text "1,2", which `Line` quotes if
        // the split is a comma.
        return Exported{name, fmt::format("{}[]", kTypeWord<T>),
                        fmt::to_string(fmt::join(texts, {&kListSeparator, 1}))};
    }
    std::optional<Exported> operator()(const CsvField::Enumeration&) const { return std::nullopt; }
    std::optional<Exported> operator()(const CsvField::Other&) const { return std::nullopt; }
};

std::vector<Exported> Export(const std::vector<CsvField>& fields, const CsvHelper::Names& filter) {
    std::vector<Exported> columns;
    for (const CsvField& field : fields) {
        if (std::ranges::count(filter, field.name) > 0) continue;
        if (auto column = std::visit(FieldExporter{field.name}, field.address)) columns.push_back(std::move(*column));
    }
    return columns;
}

std::string Line(const std::vector<Exported>& columns, std::string Exported::* cell, std::string_view split) {
    // One buffer serves all calls, so the result must be returned as a copy: `HeaderLines` calls
    // this twice in one expression, and neither line may overwrite the other.
    std::string& line = Lasting<Registry>()._stringBuilder.erase();
    for (const Exported& column : columns) {
        // Compared by address, so that columns with equal contents still get a split between them.
        if (&column != &columns.front()) line += split;
        line += CsvTable::Escape(column.*cell, split);
    }
    return line;
}

}  // namespace

CsvHelper::Table CsvHelper::Create(const std::string& csvName, std::string_view data, bool resolveColumnName,
                                   bool firstColumnIsID) {
    auto table = std::make_shared<CsvTable>(csvName, data, resolveColumnName, firstColumnIsID);
    // Ownership is shared: whoever still holds a replaced table keeps it alive.
    return Lasting<Registry>().tableDict[csvName] = std::move(table);
}

CsvHelper::Table CsvHelper::Get(const std::string& csvName) {
    const auto& tables = Lasting<Registry>().tableDict;
    // Looked up with `find`, since `[]` would add a null entry for each unknown name.
    const auto found = tables.find(csvName);
    return found == tables.end() ? nullptr : found->second;
}

void CsvHelper::Clear() {
    Lasting<Registry>().tableDict.clear();
}

void CsvHelper::ConvertFieldValue(const CsvField& field, const std::string& valueStr) {
    std::visit(FieldSetter{field, valueStr}, field.address);
}

std::vector<int> CsvHelper::RowsWithId(const Table& table, int startRow) {
    std::vector<int> rows;
    // No table gives no rows, and a negative start counts as 0. Heading rows with a first cell are
    // taken too, unless `startRow` lies beyond them.
    for (int row = std::max(startRow, 0); table && row < table->RowCount(); ++row) {
        if (!table->Read(row, 0).empty()) rows.push_back(row);
    }
    return rows;
}

void CsvHelper::FillFromRow(const Fields& fields, const CsvTable& table, int row) {
    for (const CsvField& field : fields) {
        // A field without a column, or a row out of range, reads as an empty cell, so the field
        // keeps its value and nothing is logged.
        if (const auto failure = TrySet(field, table.Read(row, field.name))) {
            Log::Error("Csv padding data error! {} At {}, row:{}", *failure, table.Name(), row);
        }
    }
}

void CsvHelper::FillFromValueColumn(const Fields& fields, const CsvTable& table) {
    // Each field's name is looked up as a row id, so the table must have been created with both
    // column names and row ids in use. Under the header "name,value", the row "speed,5" sets the
    // field `speed` from column 1.
    const int valueColumn = table.GetColumnByColumnName("value");
    for (const CsvField& field : fields) {
        const std::string& text = table.Read(field.name, valueColumn);
        if (const auto failure = TrySet(field, text)) {
            Log::Error("Filed Error:{} param:{}", field.name, text);
            Log::Error("Csv padding data error! {}", *failure);
        }
    }
}

std::string CsvHelper::HeaderLines(const Fields& fields, std::string_view split, const Names& filter) {
    const auto columns = Export(fields, filter);
    // No line break follows the types, because `ConvertToCsvString` puts one before each record.
    return Line(columns, &Exported::name, split).append(CsvTable::CRLF) + Line(columns, &Exported::typeWord, split);
}

std::string CsvHelper::ValueLine(const Fields& fields, std::string_view split, const Names& filter) {
    return Line(Export(fields, filter), &Exported::text, split);
}

std::string CsvHelper::FaultOf(const Fields& fields, std::string_view csvData) {
    // Lines are counted at CR, which the CRLF of an export contains; text broken by LF alone
    // counts as one line.
    const auto lines = Split(csvData, CsvTable::CR);
    if (lines.size() < kFewestLines) return "数据数量不够";
    // Only the names are used, so the values in the record do not matter. Fields that an export
    // leaves out are not asked for.
    for (const Exported& column : Export(fields, {})) {
        if (lines.front().find(column.name) == std::string::npos) return "缺少字段" + column.name;
    }
    return {};
}

}  // namespace foundation
