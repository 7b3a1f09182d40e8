#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "kit/Floor.h"

namespace kit {

/// Draws a figure with its object's children. A pattern has one character for a cell and commas between its rows, from
/// the top down; the digits 1 to 9 are the cells that get a child.
class UIGridPattern : public Behaviour<UIGridPattern> {
public:
    template <class Cell>
    using Rows = std::vector<std::vector<Cell>>;

    /// The one that was last loaded.
    std::string pattern = "111,000,111";
    /// For the owner to read: `LoadFromData` is told its angle.
    int angle = 0;
    /// The distance between neighbouring cells.
    float gridSize = 70;

    /// Shows a pattern, turned clockwise by a multiple of 90 degrees. Missing children are cloned from the first.
    void LoadFromData(std::string newPattern, int degrees);
    /// Sets the object upright, shows a child on each cell of the last load, and hides the others.
    void UpdateDisplay() const;

    /// The taken cells in reading order, counted in cells from the grid's middle. The first row gives the width.
    static std::vector<Vector2> GetArrayPos(std::string_view pattern, int angle);
    /// For a turn, a row that is shorter than the first is filled up with 0.
    static Rows<int> GetArrayData(std::string_view pattern, int angle);
    /// What is no digit counts as 0.
    static Rows<int> ConvertToIntArray2D(std::string_view pattern);
    /// A comma at the end starts no further row.
    static Rows<char32_t> ConvertToCharArray2D(std::string_view pattern);

private:
    std::vector<Vector2> patternPos;
};

}  // namespace kit
