/*
 * Shows a clamped value as a rectangle's width.
 */
#include "kit/bars/UISlicedProgressBar.h"

#include "engine/ui/layout/Layout.h"

namespace kit {

void UISlicedProgressBar::SetProgress(float value) {
    _progress = Clamp01(value);
    const float width = maxWidth * _progress;
    // With the defaults 0.01 gives 2.56, raised to 8, while exactly 0 stays 0 and leaves nothing
    // to see.
    if (FindRect()) rect->SetSizeAlong(kHorizontal, width == 0 ? 0 : std::max(width, minWidthHide));
}

void UISlicedProgressBar::Wake() {
    if (FindRect()) rect->SetPivot(anchor::kLeft);
}

bool UISlicedProgressBar::FindRect() {
    if (!rect) rect = object().Get<RectTransform>();
    return static_cast<bool>(rect);
}

}  // namespace kit
