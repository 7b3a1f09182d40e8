/*
 * Keeps an index into a list of handle states and draws the chosen one; a click stores and shows
 * the next state before telling anyone.
 */
#include "kit/controls/UIToggle.h"

#include "kit/index/IUIIndex.h"

namespace kit {

void UIToggle::SetIndex(int value) {
    _index = ClampIndex(value, handleStates.size());
    UpdateFromIndex(_index);
}

void UIToggle::UpdateFromIndex(int index) {
    if (handleStates.empty()) return;
    index = ClampIndex(index, handleStates.size());
    if (handle) {
        handle->object().SetLocalPosition(handleStates[index].position);
        handle->SetSprite(handleStates[index].sprite);
    }
    if (mark) mark->object().SetActive(index > 0);
}

void UIToggle::SaveHandleState() {
    if (handle) handleStates.push_back({.sprite = handle->sprite(), .position = handle->object().localPosition()});
}

void UIToggle::OnPointerClick(const PointerEvent& /*event*/) {
    // Also keeps the remainder below from dividing by 0. With 3 states the index goes 0, 1, 2, 0.
    if (handleStates.empty()) return;
    SetIndex((_index + 1) % static_cast<int>(handleStates.size()));
    onEventToggle();
    // Calls a copy, so a handler may replace `onToggle` while it runs.
    if (const auto tell = onToggle) tell(_index);
}

}  // namespace kit
