/*
 * Clamps the index, passes an on or off to each child through `UpdateChild`, and keeps the index
 * only after that.
 */
#include "kit/index/UISwitchBase.h"

#include "kit/index/IUIIndex.h"

namespace kit {

void UISwitchBase::SetIndex(int value) {
    // Three children make 3 states for `SELECT_ONE` but 4 for the other modes, where both none and
    // all may be on.
    const int states = GetMaxIndex() + (mode == MODE::SELECT_ONE ? 0 : 1);
    value = ClampIndex(value, static_cast<std::size_t>(states));
    UpdateFromIndex(value);
    _index = value;
}

void UISwitchBase::UpdateFromIndex(int value) {
    for (int position = 0; position < GetMaxIndex(); ++position) UpdateChild(ChildAt(position), IsOn(position, value));
}

Object& UISwitchBase::ChildAt(int position) const {
    return holder().child(isReverse ? GetMaxIndex() - 1 - position : position);
}

bool UISwitchBase::IsOn(int position, int value) const {
    if (mode == MODE::SELECT_ONE) return position == value;
    return mode == MODE::DISPLAY_COUNT ? position < value : position >= value;
}

}  // namespace kit
