#include "engine/ui/layout/GridLayoutGroup.h"

namespace engine {

int GridLayoutGroup::ColumnsFor(int cellCount) const {
    // Cells that fit exactly must not be turned away by rounding.
    constexpr float kTolerance = 0.01f;
    const float room = SpanInside(kHorizontal, settings_.padding).length + settings_.spacing.x + kTolerance;
    const int fitting = static_cast<int>(room / std::max(settings_.cellSize.x + settings_.spacing.x, 1.0f));
    return std::clamp(settings_.columns > 0 ? settings_.columns : fitting, 1, std::max(cellCount, 1));
}

float GridLayoutGroup::ExtentAlong(int axis, int cellCount) const {
    if (cellCount == 0) return 0;
    const int columns = ColumnsFor(cellCount);
    const auto cells = static_cast<float>(axis == kHorizontal ? columns : (cellCount + columns - 1) / columns);
    return cells * settings_.cellSize[axis] + (cells - 1) * settings_.spacing[axis];
}

LayoutWish GridLayoutGroup::WishAlong(int axis) const {
    const float padding = PaddingAlong(axis, settings_.padding);
    if (axis == kHorizontal && settings_.columns <= 0) return {.least = settings_.cellSize.x + padding, .flexible = 1};
    const float length = ExtentAlong(axis, static_cast<int>(laidOutChildren().size())) + padding;
    return {.least = length, .preferred = length};
}

void GridLayoutGroup::ArrangeAlong(int axis) {
    const auto cells = laidOutChildren();
    const int count = static_cast<int>(cells.size());
    const int columns = ColumnsFor(count);
    const float start =
        Aligned(axis, SpanInside(axis, settings_.padding), ExtentAlong(axis, count), settings_.alignment);
    const float pitch = settings_.cellSize[axis] + settings_.spacing[axis];
    for (int i = 0; i < count; ++i) {
        const int before = axis == kHorizontal ? i % columns : i / columns;
        PlaceChild(*cells[i], axis, {start + pitch * static_cast<float>(before), settings_.cellSize[axis]});
    }
}

}  // namespace engine
