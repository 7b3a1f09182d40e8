#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "kit/Floor.h"

// What the layouts have in common.
namespace kit {

/// A point of a circle in the x-z plane. The degrees run from the x axis towards the z axis.
Vector3 OnGroundCircle(float radius, float degrees);

/// Shows the first `count` children and hands each to `place`; hides the others.
void ShowFirstChildren(const Object& parent, std::size_t count,
                       const std::function<void(Object& child, std::size_t index)>& place);

}  // namespace kit
