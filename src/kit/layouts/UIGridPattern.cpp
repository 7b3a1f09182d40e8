/*
 * Turns a pattern text into cells and shows a child on each taken one. The text is split into
 * characters, read as digits, turned by `GetArrayData` and made into centred positions by
 * `GetArrayPos`. `LoadFromData` keeps these in `patternPos` and adds missing children before it
 * calls `UpdateDisplay`. That one reads `patternPos` alone, so setting `pattern` by itself shows
 * nothing new.
 */
#include "kit/layouts/UIGridPattern.h"

#include "engine/culture/Strings.h"
#include "engine/text/Utf8.h"
#include "foundation/tools/ArrayTool.h"
#include "kit/layouts/Placing.h"

namespace kit {

void UIGridPattern::LoadFromData(std::string newPattern, int degrees) {
    pattern = std::move(newPattern);
    patternPos = GetArrayPos(pattern, degrees);
    Object& grid = object();
    // Counts its own clones instead of asking the grid again, but checks each time that there is
    // still a first child to clone.
    for (int count = grid.childCount(); count < std::ssize(patternPos) && grid.childCount() > 0; ++count) {
        grid.child(0).Clone(grid, [](Object& copy) { copy.SetLocalScale(1); });
    }
    UpdateDisplay();
}

void UIGridPattern::UpdateDisplay() const {
    const Vector3 angles = object().eulerAngles();
    object().SetEulerAngles({angles.x, angles.y, 0});
    ShowFirstChildren(object(), patternPos.size(), [this](Object& child, std::size_t index) {
        child.SetLocalPosition({patternPos.at(index) * gridSize, 0});
    });
}

std::vector<Vector2> UIGridPattern::GetArrayPos(std::string_view pattern, int angle) {
    const Rows<int> rows = GetArrayData(pattern, angle);
    if (rows.empty()) return {};
    // A grid of 3 by 3 has its middle at (1, 1), so its top left cell lies at (-1, 1): y grows
    // upwards while rows count down.
    const Vector2 middle = (Vector2(rows.front().size(), rows.size()) - 1.0f) / 2.0f;
    std::vector<Vector2> positions;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (std::size_t column = 0; column < rows[row].size(); ++column) {
            if (rows[row][column] < 1) continue;
            positions.emplace_back(static_cast<float>(column) - middle.x, middle.y - static_cast<float>(row));
        }
    }
    return positions;
}

UIGridPattern::Rows<int> UIGridPattern::GetArrayData(std::string_view pattern, int angle) {
    Rows<int> rows = ConvertToIntArray2D(pattern);
    if (angle == 0) return rows;
    // Longer rows keep their length. An unturned pattern has returned above with its uneven rows,
    // which `GetArrayPos` can take as it goes by each row's own size.
    for (auto& row : rows) row.resize(std::max(row.size(), rows.front().size()));
    return ArrayTool::Rotate2D(rows, angle);
}

UIGridPattern::Rows<int> UIGridPattern::ConvertToIntArray2D(std::string_view pattern) {
    Rows<int> rows;
    for (const auto& characters : ConvertToCharArray2D(pattern)) {
        auto& row = rows.emplace_back();
        for (const char32_t cell : characters)
            row.push_back(cell >= '0' && cell <= '9' ? static_cast<int>(cell - '0') : 0);
    }
    return rows;
}

UIGridPattern::Rows<char32_t> UIGridPattern::ConvertToCharArray2D(std::string_view pattern) {
    Rows<char32_t> rows;
    for (const std::string& text : Split(pattern, ',')) {
        const std::u32string characters = DecodeUtf8(text);
        rows.emplace_back(characters.begin(), characters.end());
    }
    // `back` needs a row, so `Split` has to give at least one piece.
    if (rows.back().empty()) rows.pop_back();
    return rows;
}

}  // namespace kit
