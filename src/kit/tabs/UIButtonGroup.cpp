/*
 * Turns a press on a child into one signal, by index or by name.
 */
#include "kit/tabs/UIButtonGroup.h"

#include "engine/ui/Button.h"

namespace kit {

void UIButtonGroup::Wake() {
    lastSelectIndex = 0;
    for (const Ref<Object>& child : object().CopyChildren()) {
        child->GetOrAdd<Button>().onClick.Listen(this, [this, child] { OnButtonClick(child); });
    }
}

void UIButtonGroup::OnButtonClick(Ref<Object> obj) {
    // Stored before the signal, so that listeners can read the new selection.
    lastSelectIndex = obj->siblingIndex();
    lastSelectObject = obj;
    if (mode == Mode::Index) {
        OnButtonDownIndex(lastSelectIndex);
    } else {
        OnButtonDown(obj->name);
    }
}

}  // namespace kit
