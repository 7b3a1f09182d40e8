/*
 * Moves the target to the listed local position at an index.
 */
#include "kit/index/UIPositionIndex.h"

#include "kit/index/IUIIndex.h"

namespace kit {

void UIPositionIndex::Wake() {
    afterAwake = true;
    if (!targetTransform) targetTransform = object();
}

void UIPositionIndex::SetIndex(int value) {
    _index = ClampIndex(value, postions.size());
    UpdateFromIndex(_index);
}

void UIPositionIndex::UpdateFromIndex(int value) const {
    // Before waking nothing moves, though `SetIndex` still keeps the index. The range check also
    // covers an empty list.
    if (!*afterAwake || !targetTransform || value < 0 || value >= std::ssize(postions)) return;
    targetTransform->SetLocalPosition(postions[value]);
}

}  // namespace kit
