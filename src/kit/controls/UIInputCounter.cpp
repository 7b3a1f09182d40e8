/*
 * Buttons and typed text pass through the bounds to SetCounter, which updates the field before it
 * tells listeners.
 */
#include "kit/controls/UIInputCounter.h"

#include "engine/culture/Culture.h"

namespace kit {

void UIInputCounter::Wake() {
    if (buttonLeft) buttonLeft->onClick.Listen(this, &UIInputCounter::SubCount);
    if (buttonRight) buttonRight->onClick.Listen(this, &UIInputCounter::AddCount);
    if (numberField) numberField->onEndEdit.Listen(this, &UIInputCounter::OnEditCounter);
    UpdateCounter();
}

void UIInputCounter::SetCounter(int value) {
    if (std::exchange(_counter, value) == value) return;
    UpdateCounter();
    onCounterChange(value);
}

void UIInputCounter::UpdateCounter() {
    if (numberField) numberField->SetText(std::to_string(_counter));
}

void UIInputCounter::OnEditCounter(std::string_view str) {
    SetWithinBounds(Culture::Current().ParseInt(str).value_or(0));
}

void UIInputCounter::SetWithinBounds(std::int64_t value) {
    // The 64-bit value lets a step past the largest int be clamped instead of overflowing. With
    // the default bounds 10000 becomes 9999, and -1 becomes 0.
    SetCounter(value < min ? min : static_cast<int>(std::min<std::int64_t>(value, max)));
}

}  // namespace kit
