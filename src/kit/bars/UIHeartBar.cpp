/*
 * Spreads one progress value over a row of heart images; OnFrame redraws at most once a frame,
 * however many changes raised the flag.
 */
#include "kit/bars/UIHeartBar.h"

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "kit/layouts/Placing.h"

namespace kit {

void UIHeartBar::UpdateBarState() {
    if (maxCount == 0) maxCount = 1;
    const float fullHearts = _progress * static_cast<float>(maxCount);
    ShowFirstChildren(object(), std::max(maxCount, 0), [&](Object& heart, std::size_t index) {
        const Ref<Image> image = heart.childCount() > 0 ? heart.child(0).Get<Image>() : nullptr;
        if (!image) return Log::Warning("子节点必须是Image 套 Image");
        image->SetColor(heartColor);
        // With 3 hearts and a progress of 0.5 the amounts are 1.5, 0.5 and -0.5, passed on
        // unclamped.
        image->SetFillAmount(fullHearts - static_cast<float>(index));
    });
}

void UIHeartBar::OnFrame() {
    if (std::exchange(_refresh_flag, false)) UpdateBarState();
}

}  // namespace kit
