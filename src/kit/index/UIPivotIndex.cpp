/*
 * Sets the rectangle's pivot to the listed one at a clamped index.
 */
#include "kit/index/UIPivotIndex.h"

#include "kit/index/IUIIndex.h"

namespace kit {

void UIPivotIndex::SetIndex(int value) {
    _index = ClampIndex(value, pivots.size());
    UpdateFromIndex(_index);
}

Vector2 UIPivotIndex::GetPivot(int index) const {
    // With an empty list `UpdateFromIndex` thus sets the pivot that is already there.
    return pivots.empty() ? rect().pivot() : pivots[ClampIndex(index, pivots.size())];
}

}  // namespace kit
