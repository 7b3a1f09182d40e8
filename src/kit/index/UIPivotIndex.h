#pragma once

#include "engine/ui/RectTransform.h"
#include "kit/Floor.h"

namespace kit {

/// Picks its rectangle's pivot from a list. It clamps and keeps its index as an `IUIIndex` does.
class UIPivotIndex : public Behaviour<UIPivotIndex, Widget> {
public:
    std::vector<Vector2> pivots;

    int index() const { return _index; }
    void SetIndex(int value);
    /// Shows a pivot without keeping its index.
    void UpdateFromIndex(int value) const { rect().SetPivot(GetPivot(value)); }
    /// At the clamped index; the present pivot if the list is empty.
    Vector2 GetPivot(int index) const;
    RectTransform& rect() const { return rectTransform(); }

private:
    int _index = 0;
};

}  // namespace kit
