#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace engine {

struct GridLayout {
    Insets padding;
    Vector2 cellSize{100, 100};
    Vector2 spacing{0, 0};
    /// 0 for as many as fit.
    int columns = 0;
    /// One of `anchor`: where the grid lies if it leaves room. A last row that is not full starts at the grid's left.
    Vector2 alignment = anchor::kTop;

    bool operator==(const GridLayout&) const = default;
};

/// Cells of one size, row by row from the top left.
class GridLayoutGroup : public Behaviour<GridLayoutGroup, LayoutGroup> {
public:
    explicit GridLayoutGroup(const GridLayout& settings = {}) : settings_(settings) {}

    const GridLayout& settings() const { return settings_; }

    void ArrangeAlong(int axis) override;
    LayoutWish WishAlong(int axis) const override;

private:
    int ColumnsFor(int cellCount) const;
    /// The width of the columns in use, or the height of the rows.
    float ExtentAlong(int axis, int cellCount) const;

    GridLayout settings_;
};

}  // namespace engine
