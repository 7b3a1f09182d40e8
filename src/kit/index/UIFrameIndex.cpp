/*
 * Shows the listed sprite at an index on the target image.
 */
#include "kit/index/UIFrameIndex.h"

namespace kit {

void UIFrameIndex::SetIndex(int value) {
    _index = ClampIndex(value, sprites.size());
    UpdateFromIndex(_index);
}

void UIFrameIndex::UpdateFromIndex(int value) {
    // An empty list ends here too, as `SetIndex` then passes 0. `GetImage` also fills
    // `targetImage` for the lines below.
    if (value < 0 || value >= std::ssize(sprites) || !sprites[value] || !GetImage()) return;
    targetImage->SetSprite(sprites[value]);
    if (!lockedSize) targetImage->SetNativeSize();
}

Ref<Image> UIFrameIndex::GetImage() {
    if (!targetImage) targetImage = object().Get<Image>();
    return targetImage;
}

}  // namespace kit
