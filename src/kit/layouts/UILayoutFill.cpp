/*
 * Brings the shown children to a wanted number by switching those that exist and cloning a
 * template for the rest.
 */
#include "kit/layouts/UILayoutFill.h"

#include "engine/core/Log.h"

namespace kit {

void UILayoutFill::Wake() {
    if (fillAwake) FillChild(maxCount);
}

void UILayoutFill::FillChild(int count) {
    Object& layout = object();
    if (!fillTemplate && layout.childCount() > 0) fillTemplate = layout.child(0);
    if (!fillTemplate) return Log::Error("Need set a prefab Gameobject for{}", layout.name);

    for (int i = 0; i < layout.childCount(); ++i) layout.child(i).SetActive(i < count);
    for (int i = layout.childCount(); i < count; ++i) fillTemplate->Clone(layout);
}

void UILayoutFill::ForEachChild(const std::function<void(int, Object&)>& callback) const {
    if (!callback) return;
    int index = 0;
    // Walking a copy lets the callback add or remove children; one that is gone or inactive by its
    // turn uses up no number.
    for (const Ref<Object>& child : object().CopyChildren()) {
        if (child && child->active()) callback(index++, *child);
    }
}

}  // namespace kit
