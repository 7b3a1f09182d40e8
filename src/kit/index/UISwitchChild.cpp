/*
 * Carries the on or off that the base works out over to each child's activity, frame, colour or
 * scale, and finds children again by index or activity.
 */
#include "kit/index/UISwitchChild.h"

#include "kit/index/UIColorIndex.h"
#include "kit/index/UIFrameIndex.h"

namespace kit {

void UISwitchChild::UpdateChild(Object& child, bool state) {
    switch (action) {
        case ACTION::OBJECT_ACTIVE:
            child.SetActive(state);
            break;
        case ACTION::FRAME_INDEX:
            // A child without the component is passed over.
            if (const auto frame = child.Get<UIFrameIndex>()) frame->SetIndex(state ? 1 : 0);
            break;
        case ACTION::COLOR_INDEX:
            if (const auto color = child.Get<UIColorIndex>()) color->SetIndex(state ? 1 : 0);
            break;
        case ACTION::SCALE_ZERO:
            child.SetLocalScale(state ? 1.0f : 0.0f);
            break;
    }
}

Vector3 UISwitchChild::GetChildPosition(int index) const {
    // Without children the upper bound below would be -1, and `std::clamp` needs its bounds in
    // order.
    if (GetMaxIndex() == 0) return Vector3(0);
    return ChildAt(std::clamp(index, 0, GetMaxIndex() - 1)).position();
}

Ref<Object> UISwitchChild::GetCurrentChild() const {
    // With `DISPLAY_COUNT` an index of 3 counts positions 0 to 2, so the result is child 2; an
    // index of 0 gives null.
    const int position = mode == MODE::DISPLAY_COUNT ? index() - 1 : index();
    return position >= 0 && position < object().childCount() ? &object().child(position) : nullptr;
}

Ref<Object> UISwitchChild::GetActiveChild() const {
    const auto children = object().children();
    const auto found = std::ranges::find_if(children, &Object::active);
    return found == children.end() ? nullptr : *found;
}

}  // namespace kit
