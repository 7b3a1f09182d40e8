#pragma once

#include "engine/core/Object.h"
#include "rewards/Floor.h"

namespace rewards {

/// Shows the first `count` children of `parent` and hides the rest. Missing ones are cloned from `cellTemplate`.
void ShowCells(Object& parent, const Object& cellTemplate, std::size_t count);
/// Hides the children from `count` on.
void HideSpareCells(const Object& parent, std::size_t count);

}  // namespace rewards
