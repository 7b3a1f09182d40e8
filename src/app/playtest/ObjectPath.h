#pragma once

#include <string_view>
#include <vector>

#include "app/Floor.h"
#include "engine/core/Object.h"

namespace app {

/// The active object that a path such as "UIRBWithdrawCash/goContent_trans/0" names, if there is one.
/// Each name is looked for at any depth below the one before it, topmost first; a number takes that active child.
Ref<Object> FindByPath(std::string_view path);

/// Puts objects that are in tree order into the order in which they are drawn.
void SortBackToFront(std::vector<Object*>& objects);

}  // namespace app
