/*
 * Puts the sprite on the object's image and, unless held back, fits the image's size to it.
 */
#include "kit/frames/UIAtlasFrame.h"

#include "engine/ui/Image.h"

namespace kit {

void UIAtlasFrame::Show(const Sprite& sprite) {
    const auto image = object().Get<Image>();
    if (!image) return;
    image->SetSprite(sprite);
    if (*afterAwake && !lockedSize) image->SetNativeSize();
}

}  // namespace kit
