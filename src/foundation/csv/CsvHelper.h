#pragma once

#include <map>
#include <memory>
#include <optional>

#include "foundation/csv/CsvField.h"
#include "foundation/csv/CsvTable.h"
#include "foundation/tools/TextAsset.h"

namespace foundation {

/// A data asset that gathers CSV files.
struct CSVRoot {
    std::vector<TextAsset> textAssets;
};

/// The registry of named tables, and the way between rows and plain records. A record's type is listed with
/// `BOOST_DESCRIBE_STRUCT`; its fields meet the columns of the same name. A cell that does not convert is logged,
/// and leaves its field as it was.
class CsvHelper {
public:
    using Table = std::shared_ptr<CsvTable>;
    using Names = std::vector<std::string>;

    /// Sets a field whose type the converter does not know.
    static inline std::function<void(const CsvField& field, const std::string& text)> onConvertFieldValue;

    static void Init(char separator) { CsvTable::Init(separator); }
    /// Takes the place of a registered table of that name.
    static Table Create(const std::string& csvName, std::string_view data, bool resolveColumnName,
                        bool firstColumnIsID);
    static Table Get(const std::string& csvName);
    static bool Contains(const std::string& csvName) { return Get(csvName) != nullptr; }
    static void Clear();

    /// Throws `std::invalid_argument` when a single number does not parse.
    static void ConvertFieldValue(const CsvField& field, const std::string& valueStr);

    /// The record of one row; a fresh one when there is no such table or row.
    template <class T>
    static T PaddingData(const Table& table, int row) {
        T record{};
        if (table) FillFromRow(CsvField::AllOf(record), *table, row);
        return record;
    }
    template <class T>
    static T PaddingData(const Table& table, const std::string& id) {
        return PaddingData<T>(table, table ? table->GetRowByID(id) : -1);
    }
    template <class T, class RowOrId>
    static T PaddingData(const std::string& csvName, const RowOrId& row) {
        return PaddingData<T>(Get(csvName), row);
    }

    /// The records of the rows from `startRow` on that have a first cell.
    template <class T>
    static std::vector<T> ConvertToList(const Table& table, int startRow) {
        std::vector<T> records;
        for (const int row : RowsWithId(table, startRow)) records.push_back(PaddingData<T>(table, row));
        return records;
    }
    template <class T>
    static std::vector<T> ConvertToList(const std::string& csvName, int startRow) {
        return ConvertToList<T>(Get(csvName), startRow);
    }

    /// The same records by their first cell; of two rows with the same one the later counts, as in the table.
    template <class T>
    static std::map<std::string, T> ConvertToDictionary(const Table& table, int startRow) {
        std::map<std::string, T> records;
        for (const int row : RowsWithId(table, startRow)) records[table->Read(row, 0)] = PaddingData<T>(table, row);
        return records;
    }
    template <class T>
    static std::map<std::string, T> ConvertToDictionary(const std::string& csvName, int startRow) {
        return ConvertToDictionary<T>(Get(csvName), startRow);
    }

    /// Fills `temp`, made if absent, from a table with one field a row: its name first, its text under "value".
    template <class T>
    static T& ConvertToObject(const Table& table, std::optional<T>& temp, int /*startRow*/ = 0) {
        if (!temp) temp.emplace();
        if (table) FillFromValueColumn(CsvField::AllOf(*temp), *table);
        return *temp;
    }
    template <class T>
    static T& ConvertToObject(const std::string& csvName, std::optional<T>& temp, int startRow = 0) {
        return ConvertToObject(Get(csvName), temp, startRow);
    }

    // The export covers fields of type int, 64-bit integer, float and text, and lists of those; it leaves out
    // the others and those named in `filterString`.
    template <class T>
    static std::string ConvertToCsvString(const std::vector<T>& records, std::string_view split = ",",
                                          const Names& filterString = {}) {
        if (records.empty()) return {};
        std::string text = ConvertToCsvStringLineFields(records.front(), split, filterString);
        for (const T& record : records) {
            text.append(CsvTable::CRLF).append(ConvertToCsvStringLineValue(record, split, filterString));
        }
        return text;
    }
    /// Two lines: the names and the types.
    template <class T>
    static std::string ConvertToCsvStringLineFields(T record, std::string_view split = ",",
                                                    const Names& filterString = {}) {
        return HeaderLines(CsvField::AllOf(record), split, filterString);
    }
    template <class T>
    static std::string ConvertToCsvStringLineValue(T record, std::string_view split = ",",
                                                   const Names& filterString = {}) {
        return ValueLine(CsvField::AllOf(record), split, filterString);
    }

    /// Whether the text has a header and a record, and its first line mentions every field that an export has.
    template <class T>
    static bool IsCsvStringValid(std::string_view csvData, std::string& ErrorReason) {
        T record{};
        ErrorReason = FaultOf(CsvField::AllOf(record), csvData);
        return ErrorReason.empty();
    }

private:
    using Fields = std::vector<CsvField>;

    static std::vector<int> RowsWithId(const Table& table, int startRow);
    static void FillFromRow(const Fields& fields, const CsvTable& table, int row);
    static void FillFromValueColumn(const Fields& fields, const CsvTable& table);
    static std::string HeaderLines(const Fields& fields, std::string_view split, const Names& filter);
    static std::string ValueLine(const Fields& fields, std::string_view split, const Names& filter);
    static std::string FaultOf(const Fields& fields, std::string_view csvData);
};

}  // namespace foundation
