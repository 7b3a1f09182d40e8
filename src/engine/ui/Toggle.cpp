/*
 * Flips a switch and keeps its group to one toggle that is on: Take stores the new state and
 * returns the toggle to turn off.
 */
#include "engine/ui/Toggle.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    // A listener of the rival may destroy this toggle before its own signal is due.
    const Ref<Toggle> alive = self();
    if (const auto rival = Take(on)) rival->SetIsOn(false);
    if (alive) onValueChanged(on);
}

void Toggle::SetIsOnSilently(bool on) {
    if (const auto rival = Take(on)) rival->SetIsOnSilently(false);
}

void Toggle::OnPointerClick(const PointerEvent& /*event*/) {
    const bool mustStayOn = isOn_ && group && !group->allowSwitchOff;
    if (Usable() && !mustStayOn) SetIsOn(!isOn_);
}

Ref<Toggle> Toggle::Take(bool on) {
    isOn_ = on;
    if (mark) mark->SetActive(on);
    // Switching off leaves lastOn_ in place, so the rival returned later may already be off; its
    // SetIsOn then does nothing.
    if (!on || !group || group->lastOn_ == self()) return {};
    return std::exchange(group->lastOn_, self());
}

}  // namespace engine
