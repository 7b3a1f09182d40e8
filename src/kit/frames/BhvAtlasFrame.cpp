/*
 * Writes the sprite to the object's sprite renderer, and does nothing without one.
 */
#include "kit/frames/BhvAtlasFrame.h"

#include "engine/render/SpriteRenderer.h"

namespace kit {

void BhvAtlasFrame::Show(const Sprite& sprite) {
    if (const auto renderer = object().Get<SpriteRenderer>()) renderer->sprite = sprite;
}

}  // namespace kit
