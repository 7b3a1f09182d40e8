/*
 * Touches and `ToggleTab` pass through `_OnButtonDown`, which drops a repeated choice, to
 * `ForceToggle`, which stores, announces and shows the tab.
 */
#include "kit/tabs/UIBaseTab.h"

#include "engine/ui/Button.h"
#include "kit/index/IUIIndex.h"

namespace kit {

void UIBaseTab::Init() {
    _UpdateTab(curIndex);
    UpdateBindEvent();
}

void UIBaseTab::UpdateBindEvent() {
    for (const Ref<Object>& child : object().CopyChildren()) {
        Signal<>& onClick = child->GetOrAdd<Button>().onClick;
        onClick.RemoveListeners();
        // The index is read at the press, so it stays right after children are reordered.
        onClick.Listen(this, [this, child] { _OnButtonDown(child->siblingIndex()); });
    }
}

void UIBaseTab::_OnButtonDown(int index) {
    // On the last of five tabs, `NextTab` asks for 5, which clamps to 4 and changes nothing.
    if (ClampIndex(index, object().children().size()) != curIndex) ForceToggle(index);
}

void UIBaseTab::ForceToggle(int index) {
    curIndex = index = ClampIndex(index, object().children().size());
    onTabChange(index);
    _UpdateTab(index);
    OnButtonDown(index);
}

void UIBaseTab::_UpdateTab(int index) {
    for (int i = 0; i < object().childCount(); ++i) UpdateTabState(object().child(i), i == index);
}

}  // namespace kit
