/*
 * Keeps two clamped counts and refreshes the slots and the width only when a count really changes.
 */
#include "kit/bars/UIAmountBar.h"

#include "engine/ui/layout/Layout.h"

namespace kit {

void UIAmountBar::SetMaxCount(int value) {
    // The lower bound is applied last, so a negative limit gives 0.
    value = std::max(std::min(value, maxCountLimit), 0);
    if (std::exchange(_maxCount, value) != value) UpdateMaxCountChange(value);
}

void UIAmountBar::SetCurCount(int value) {
    value = std::clamp(value, 0, _maxCount);
    if (std::exchange(_curCount, value) != value) UpdateCurCountChange(value);
}

void UIAmountBar::UpdateMaxCountChange(int count) const {
    if (amountSwitchChild) amountSwitchChild->SetIndex(count);
    // With the default widths, 3 slots take 100 + 40 * 3 = 220.
    rectTransform().SetSizeAlong(kHorizontal, minWidth + offsetWidth * static_cast<float>(count));
}

void UIAmountBar::UpdateCurCountChange(int count) const {
    if (indexSwitchChild) indexSwitchChild->SetIndex(count);
}

Vector3 UIAmountBar::GetChildPosition(int index) const {
    return amountSwitchChild ? amountSwitchChild->GetChildPosition(index) : Vector3(0);
}

}  // namespace kit
