#pragma once

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "foundation/Floor.h"

namespace foundation {

/// A cell's place; (-1, -1) for none.
struct CsvTableCoords {
    int row = -1;
    int column = -1;
    bool operator==(const CsvTableCoords&) const = default;
};

/// Rows of text cells, reached by position, by column name and by row id. Rows may differ in length.
/// A read outside the table gives "", and a look-up of an unknown name or id -1.
class CsvTable {
public:
    enum class LineBreak { None, CRLF, LF, CR };
    using Row = std::vector<std::string>;

    static constexpr char DEFAULT_SEPARATOR = ',';
    static constexpr char ESCAPE_CHAR = '"';
    static constexpr char CR = '\r';
    static constexpr char LF = '\n';
    static constexpr std::string_view CRLF = "\r\n";
    /// The room that a table starts with; not limits.
    static constexpr int DEFAULT_COLUMN_COUNT = 50;
    static constexpr int DEFAULT_ROW_COUNT = 999;

    /// With `resolveColumnName` row 0 names the columns; with `firstColumnIsID` a row's first cell is its id.
    CsvTable(std::string name, std::string_view data, bool resolveColumnName, bool firstColumnIsID);

    /// Sets the separator that every table parses with.
    static void Init(char separator) { s_Separator = separator; }
    /// Throws `std::invalid_argument` for `None`.
    static std::string_view GetLinkBreak(LineBreak kind);
    /// `cell` as it must be written between `separator`s to read back the same.
    static std::string Escape(std::string_view cell, std::string_view separator);

    int RowCount() const { return static_cast<int>(m_RawDataList.size()); }
    const std::string& Name() const { return m_Name; }
    const std::vector<Row>& RawDataList() const { return m_RawDataList; }

    void Append(std::string_view data) { InsertData(RowCount(), data); }
    void InsertData(int row, std::string_view data);
    /// Parses without storing. The first line break that a table sees becomes the one that it exports with.
    std::vector<Row> GetDataList(std::string_view data);
    /// The table as CSV text, every row padded to the longest and ended by a line break.
    std::string GetData(LineBreak lineBreak = LineBreak::None, char separator = DEFAULT_SEPARATOR) const;

    // Of equal names or ids the last one counts.
    void ResolveColumnName();
    void ResolveRowID(int row);
    int GetRowByID(const std::string& id) const;
    int GetColumnByColumnName(const std::string& columnName) const;

    const std::string& Read(int row, int column) const;
    const std::string& Read(int row, const std::string& columnName) const;
    const std::string& Read(const std::string& id, const std::string& columnName) const;
    const std::string& Read(const std::string& id, int column) const;

    /// Grows the table to reach the cell, unless `value` is empty.
    void Write(int row, int column, std::string value);
    void Write(int row, const std::string& columnName, std::string value);
    void Write(const std::string& id, const std::string& columnName, std::string value);
    void Write(const std::string& id, int column, std::string value);

    /// The later cells of the row move to the left.
    void RemoveValue(int row, int column);
    void RemoveValue(int row, const std::string& columnName);
    void RemoveRow(int row);
    void RemoveColumn(int column);
    void RemoveColumn(const std::string& columnName);

    /// The first cell with exactly this text, in reading order from `start`.
    CsvTableCoords FindValue(std::string_view value, CsvTableCoords start = {0, 0}) const;

private:
    bool HasCell(int row, int column) const;
    void DetectLineBreak(std::string_view data);
    void ResolveAllRowIDs();

    static const std::map<LineBreak, std::string_view> lineBreakDict;
    static inline char s_Separator = DEFAULT_SEPARATOR;

    std::string m_Name;
    std::vector<Row> m_RawDataList;
    LineBreak m_LineBreak = LineBreak::None;
    std::unordered_map<std::string, int> columnNameDict;
    std::unordered_map<std::string, int> rowIdDict;
    bool m_ResolveColumnName;
    bool m_FirstColumnIsID;
    /// Where a parse or an export gathers its text, so that each result is allocated once.
    mutable std::string stringBuilder;
};

}  // namespace foundation
