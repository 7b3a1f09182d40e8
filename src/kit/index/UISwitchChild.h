#pragma once

#include "kit/index/IUIIndex.h"
#include "kit/index/UISwitchBase.h"

namespace kit {

/// Shows an index on the children of one object: by hiding them, or by their frame, colour or scale.
class UISwitchChild : public Behaviour<UISwitchChild, UISwitchBase>, public IUIIndex {
public:
    /// The two index actions set a child's `UIFrameIndex` or `UIColorIndex` to 1 for on and 0 for off.
    enum class ACTION { OBJECT_ACTIVE, FRAME_INDEX, COLOR_INDEX, SCALE_ZERO };

    ACTION action = ACTION::OBJECT_ACTIVE;

    int index() const override { return UISwitchBase::index(); }
    void SetIndex(int value) override { UISwitchBase::SetIndex(value); }

    /// In the world, of the child at the clamped index; zero if there are no children.
    Vector3 GetChildPosition(int index) const;

    // These two look among the own object's children, whatever `parent` and `isReverse` say.
    /// The one at the index; for `DISPLAY_COUNT`, the last one counted.
    Ref<Object> GetCurrentChild() const;
    Ref<Object> GetActiveChild() const;

private:
    void UpdateChild(Object& child, bool state) override;
};

}  // namespace kit
