/*
 * Hands the look of a tab to the owner's callback; until that is set, a switch changes no tab's
 * look.
 */
#include "kit/tabs/UIGroupTab.h"

#include "engine/ui/Button.h"

namespace kit {

void UIGroupTab::SetInteractable(bool interactable) {
    object().ForEachBelow<Button>(Among::All, [interactable](Button& button) { button.SetInteractable(interactable); });
}

void UIGroupTab::UpdateTabState(Object& child, bool isSelected) {
    if (onRefreshCell) onRefreshCell(child, isSelected);
}

}  // namespace kit
