#pragma once

#include "engine/core/Object.h"
#include "kit/Floor.h"

namespace kit {

/// Picks an object's local position from a list. It clamps and keeps its index as an `IUIIndex` does, but an index
/// that is set before it wakes moves nothing, then or later.
class UIPositionIndex : public Behaviour<UIPositionIndex> {
public:
    std::vector<Vector3> postions;
    /// The own object when unset.
    Ref<Object> targetTransform;

    int index() const { return _index; }
    void SetIndex(int value);
    /// Shows a position without keeping its index.
    void UpdateFromIndex(int value) const;

private:
    void Wake() override;

    Transient<bool> afterAwake;
    int _index = 0;
};

}  // namespace kit
