#pragma once

#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "kit/index/IUIIndex.h"

namespace kit {

/// Picks a colour from a list.
class UIColorIndex : public Behaviour<UIColorIndex>, public IUIIndex {
public:
    /// Where the colour goes: to a graphic, to a shadow effect, or to `colorEvent`.
    enum class TYPE { UIElement, Shadow, Event };
    using ColorIndexEvent = Signal<Color>;

    std::vector<Color> colors;
    TYPE type = TYPE::UIElement;
    /// Also colours the active objects below this one.
    bool forEachChild = false;
    ColorIndexEvent colorEvent;
    /// The last colour that `colorEvent` carried.
    Color curColor = kWhite;

    int index() const override { return _index; }
    void SetIndex(int value) override;
    /// Shows a colour without keeping its index.
    void UpdateFromIndex(int value);
    /// At the clamped index; white if the list is empty.
    Color GetColor(int index) const { return colors.empty() ? kWhite : colors[ClampIndex(index, colors.size())]; }

private:
    template <class Target>
    void Paint(void (Target::*setColor)(Color), Color color) const;

    int _index = 0;
};

}  // namespace kit
