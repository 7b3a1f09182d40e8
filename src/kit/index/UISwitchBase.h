#pragma once

#include "engine/core/Object.h"
#include "kit/Floor.h"

namespace kit {

/// Turns an index into on or off for each child of one object. What that looks like is the subclass's matter.
class UISwitchBase : public Component {
public:
    enum class MODE {
        /// Only the child at the index is on.
        SELECT_ONE,
        /// The children before the index are on, so it counts them.
        DISPLAY_COUNT,
        /// The children from the index on are on.
        HIDE_COUNT,
    };

    /// Whose children show the state; the own object when unset.
    Ref<Object> parent;
    MODE mode = MODE::SELECT_ONE;
    /// Counts from the last child.
    bool isReverse = false;

    int index() const { return _index; }
    /// Clamps, shows and keeps it.
    void SetIndex(int value);
    /// Only shows it.
    void UpdateFromIndex(int value);
    /// The number of children.
    int GetMaxIndex() const { return holder().childCount(); }

protected:
    void Wake() override { parent = holder(); }
    virtual void UpdateChild(Object& child, bool state) = 0;

    /// Heeds `isReverse`.
    Object& ChildAt(int position) const;

private:
    Object& holder() const { return parent ? *parent : object(); }
    bool IsOn(int position, int value) const;

    int _index = 0;
};

}  // namespace kit
