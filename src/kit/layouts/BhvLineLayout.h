#pragma once

#include "engine/core/Object.h"
#include "kit/Floor.h"

namespace kit {

/// Shows a number of its object's children in a straight row in the world, and hides the rest.
class BhvLineLayout : public Behaviour<BhvLineLayout> {
public:
    /// The distance between neighbours.
    float gridSize = 1;
    /// Its length does not matter.
    Vector3 direction{1, 0, 0};
    /// Roughly where along the row, from 0 to 1, the object itself lies.
    float pivot = 0.5f;

    int count() const { return _count; }
    /// Clamps it to the children that there are, and lays them out.
    void SetCount(int value);
    void UpdateLayout() const;

private:
    int _count = 0;
};

}  // namespace kit
