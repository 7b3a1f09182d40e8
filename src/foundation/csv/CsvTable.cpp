/*
 * Holds CSV text as rows of cells, which may differ in length, and finds cells by position, by
 * column name or by the first cell of a row. `InsertData` has `GetDataList` split the text, then
 * enters the new rows in `rowIdDict`; the constructor afterwards reads the column names from row
 * 0. Removing or inserting shifts positions, so those methods also mend the indices that depend on
 * them. The overloads by name or id turn their keys into numbers and call the numeric ones.
 * Parsing and `GetData` share `stringBuilder`, and each clears it before use.
 */
#include "foundation/csv/CsvTable.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/Lasting.h"
#include "engine/culture/Strings.h"

namespace foundation {
namespace {

// The -1 for an unknown key is a position that `HasCell`, `Write` and `RemoveColumn` turn away, so
// callers can pass it on unchecked.
int IndexOf(const std::unordered_map<std::string, int>& indices, const std::string& key) {
    const auto found = indices.find(key);
    return found == indices.end() ? -1 : found->second;
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

}  // namespace

// `LineBreak::None` has no entry, so `GetLinkBreak` throws for it and `GetData` must replace it
// first.
const std::map<CsvTable::LineBreak, std::string_view> CsvTable::lineBreakDict = {
    {LineBreak::CRLF, CRLF}, {LineBreak::LF, "\n"}, {LineBreak::CR, "\r"}};

CsvTable::CsvTable(std::string name, std::string_view data, bool resolveColumnName, bool firstColumnIsID)
    : m_Name(std::move(name)), m_ResolveColumnName(resolveColumnName), m_FirstColumnIsID(firstColumnIsID) {
    m_RawDataList.reserve(DEFAULT_ROW_COUNT);
    rowIdDict.reserve(DEFAULT_ROW_COUNT);
    columnNameDict.reserve(DEFAULT_COLUMN_COUNT);
    stringBuilder.reserve(std::size_t{DEFAULT_ROW_COUNT} * DEFAULT_COLUMN_COUNT);
    // The rows must be in place before the column names can be read from the first of them.
    InsertData(0, data);
    ResolveColumnName();
}

std::string_view CsvTable::GetLinkBreak(LineBreak kind) {
    if (!lineBreakDict.contains(kind)) throw std::invalid_argument("Not a line break");
    return lineBreakDict.at(kind);
}

std::string CsvTable::Escape(std::string_view cell, std::string_view separator) {
    // Only a cell that would be misread is quoted, with its own quotes doubled: say "hi" becomes
    // "say ""hi""". An empty separator is found in any text, so it makes every cell quoted.
    if (!Contains(cell, separator) && cell.find_first_of("\"\r\n") == std::string_view::npos) return std::string(cell);
    return ESCAPE_CHAR + Replace(cell, "\"", "\"\"") + ESCAPE_CHAR;
}

void CsvTable::InsertData(int row, std::string_view data) {
    std::vector<Row> rows = GetDataList(data);
    // A row out of range is moved to the nearest end: -3 inserts at the top, and anything past the
    // last row appends.
    row = std::clamp(row, 0, RowCount());
    const bool atEnd = row == RowCount();
    m_RawDataList.insert(m_RawDataList.begin() + row, std::move_iterator(rows.begin()), std::move_iterator(rows.end()));
    // Inserting before existing rows moves them down, so all ids are gathered again. Appending
    // moves none, and only the new rows need entering.
    if (!atEnd) return ResolveAllRowIDs();
    for (; row < RowCount(); ++row) ResolveRowID(row);
}

void CsvTable::DetectLineBreak(std::string_view data) {
    // CRLF is tried first, because text that contains it also contains CR and LF. The first kind
    // found stays for later insertions.
    for (const LineBreak kind : {LineBreak::CRLF, LineBreak::CR, LineBreak::LF}) {
        if (m_LineBreak == LineBreak::None && Contains(data, GetLinkBreak(kind))) m_LineBreak = kind;
    }
}

std::vector<CsvTable::Row> CsvTable::GetDataList(std::string_view data) {
    DetectLineBreak(data);
    std::vector<Row> rows;
    Row row;
    std::string& field = stringBuilder.erase();
    // Counts the quotes met in this cell; an odd count means that the text is inside quotes, where
    // separators and line breaks are plain characters.
    int quotes = 0;
    const auto endField = [&] {
        row.push_back(field);
        field.clear();
        quotes = 0;
    };
    const auto endRow = [&] {
        endField();
        rows.push_back(std::exchange(row, {}));
    };

    for (std::size_t i = 0; i < data.size(); ++i) {
        const char c = data[i];
        const bool quoted = quotes % 2 == 1;
        if (c == ESCAPE_CHAR) {
            // A quote right after a closing one stands for a quote in the text and opens the cell
            // again. In "a""b" the third quote is the one added, and the cell reads a"b.
            if (quotes > 0 && !quoted) field += c;
            ++quotes;
        } else if (!quoted && c == s_Separator) {
            endField();
        } else if (!quoted && (c == CR || c == LF)) {
            // The LF of a pair is skipped, or it would end a second, blank row.
            if (data.substr(i).starts_with(CRLF)) ++i;
            endRow();
        } else {
            field += c;
        }
    }
    // Text need not end with a line break. After "a," the row already holds one cell, so an empty
    // second one is added; after a final line break nothing is open and no row follows.
    const bool lastLineIsOpen = !field.empty() || !row.empty() || quotes > 0;
    if (lastLineIsOpen) endRow();
    return rows;
}

std::string CsvTable::GetData(LineBreak lineBreak, char separator) const {
    if (lineBreak == LineBreak::None) lineBreak = m_LineBreak;
    if (lineBreak == LineBreak::None) lineBreak = LineBreak::CRLF;
    int columns = 0;
    // Short rows are padded to the widest one: beside a row of three cells, a row with only d is
    // written as "d,," when the separator is a comma.
    for (const Row& row : m_RawDataList) columns = std::max(columns, static_cast<int>(row.size()));

    std::string& text = stringBuilder.erase();
    for (int row = 0; row < RowCount(); ++row) {
        for (int column = 0; column < columns; ++column) {
            if (column > 0) text += separator;
            text += Escape(Read(row, column), {&separator, 1});
        }
        text += GetLinkBreak(lineBreak);
    }
    return text;
}

void CsvTable::ResolveColumnName() {
    if (!m_ResolveColumnName) return;
    // Blank names are skipped, and of two equal names the later column counts.
    for (int column = 0; HasCell(0, column); ++column) {
        if (!Read(0, column).empty()) columnNameDict[Read(0, column)] = column;
    }
}

void CsvTable::ResolveRowID(int row) {
    if (!Read(row, 0).empty()) rowIdDict[Read(row, 0)] = row;
}

void CsvTable::ResolveAllRowIDs() {
    // Cleared first, since ids of removed or moved rows would otherwise remain.
    rowIdDict.clear();
    for (int row = 0; row < RowCount(); ++row) ResolveRowID(row);
}

int CsvTable::GetRowByID(const std::string& id) const {
    // Ids are gathered for every table, but answer only where the first column was declared to
    // hold them.
    return m_FirstColumnIsID ? IndexOf(rowIdDict, id) : -1;
}

int CsvTable::GetColumnByColumnName(const std::string& columnName) const {
    return IndexOf(columnNameDict, columnName);
}

bool CsvTable::HasCell(int row, int column) const {
    // The column is checked against its own row, as rows differ in length.
    return row >= 0 && row < RowCount() && column >= 0 && column < std::ssize(m_RawDataList[row]);
}

const std::string& CsvTable::Read(int row, int column) const {
    // The reference points into the table, so it holds only until the table is changed.
    return HasCell(row, column) ? m_RawDataList[row][column] : Lasting<const std::string>();
}

const std::string& CsvTable::Read(int row, const std::string& columnName) const {
    return Read(row, GetColumnByColumnName(columnName));
}

const std::string& CsvTable::Read(const std::string& id, const std::string& columnName) const {
    return Read(GetRowByID(id), columnName);
}

const std::string& CsvTable::Read(const std::string& id, int column) const {
    return Read(GetRowByID(id), column);
}

void CsvTable::Write(int row, int column, std::string value) {
    if (row < 0 || column < 0) return;
    if (!HasCell(row, column)) {
        // Writing nothing to a missing cell does not enlarge the table.
        if (value.empty()) return;
        while (RowCount() <= row) m_RawDataList.emplace_back().reserve(DEFAULT_COLUMN_COUNT);
        // The cell is missing here, so this can only lengthen the row. Writing to row 4, column 2
        // of a table of two rows adds rows 2 to 4, and the last gets three cells.
        m_RawDataList[row].resize(static_cast<std::size_t>(column) + 1);
    }
    m_RawDataList[row][column] = std::move(value);
    ResolveRowID(row);
}

void CsvTable::Write(int row, const std::string& columnName, std::string value) {
    Write(row, GetColumnByColumnName(columnName), std::move(value));
}

void CsvTable::Write(const std::string& id, const std::string& columnName, std::string value) {
    Write(GetRowByID(id), columnName, std::move(value));
}

void CsvTable::Write(const std::string& id, int column, std::string value) {
    Write(GetRowByID(id), column, std::move(value));
}

void CsvTable::RemoveValue(int row, int column) {
    if (!HasCell(row, column)) return;
    // Later cells of this row move one place left: without column 1, a,b,c becomes a,c. The row's
    // id changes only if its first cell goes.
    m_RawDataList[row].erase(m_RawDataList[row].begin() + column);
    if (column == 0) ResolveAllRowIDs();
}

void CsvTable::RemoveValue(int row, const std::string& columnName) {
    RemoveValue(row, GetColumnByColumnName(columnName));
}

void CsvTable::RemoveRow(int row) {
    if (row < 0 || row >= RowCount()) return;
    m_RawDataList.erase(m_RawDataList.begin() + row);
    ResolveAllRowIDs();
}

void CsvTable::RemoveColumn(int column) {
    if (column < 0) return;
    for (Row& row : m_RawDataList) {
        if (column < std::ssize(row)) row.erase(row.begin() + column);
    }
    // The names of the removed column must go before the others are shifted, or the next column,
    // moved into its place, would be dropped as well. Removing column 1 from id 0, name 1, age 2
    // leaves id 0, age 1.
    std::erase_if(columnNameDict, [column](const auto& named) { return named.second == column; });
    for (auto& [name, index] : columnNameDict) {
        if (index > column) --index;
    }
    // What was the second column now supplies the ids.
    if (column == 0) ResolveAllRowIDs();
}

void CsvTable::RemoveColumn(const std::string& columnName) {
    RemoveColumn(GetColumnByColumnName(columnName));
}

CsvTableCoords CsvTable::FindValue(std::string_view value, CsvTableCoords start) const {
    int column = std::max(start.column, 0);
    // The starting column holds for the first row only. From row 1, column 2, the search goes to
    // the end of row 1, then through row 2 from column 0. The starting cell itself is included, so
    // a search for the next match must begin one column further on.
    for (int row = std::max(start.row, 0); row < RowCount(); ++row, column = 0) {
        for (; HasCell(row, column); ++column) {
            if (Read(row, column) == value) return {row, column};
        }
    }
    return {};
}

}  // namespace foundation
