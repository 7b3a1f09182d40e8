#pragma once

#include "engine/core/Object.h"
#include "foundation/Floor.h"

/// The children of an object, all at once. An object that is missing throws `DeadRefError`.
namespace foundation::TranformExtend {

/// They go when the frame ends.
void DestroyChildren(Ref<Object> transform);
/// From the last to the first.
void DestroyChildrenImmediate(Ref<Object> transform);
/// Empty when there is no child.
Ref<Object> GetFirstChild(Ref<Object> transform);
Ref<Object> GetLastChild(Ref<Object> transform);
/// In the order of the current culture's dictionaries.
void SortChildrenByName(Ref<Object> transform, bool reverse = false);

}  // namespace foundation::TranformExtend
