/*
 * Shows the listed sprite at an index on the object's sprite renderer.
 */
#include "kit/index/BhvSpriteIndex.h"

#include "kit/index/IUIIndex.h"

namespace kit {

void BhvSpriteIndex::SetIndex(int value) {
    _index = ClampIndex(value, sprites.size());
    UpdateFromIndex(_index);
}

void BhvSpriteIndex::UpdateFromIndex(int value) {
    // Looked up on demand, so that a call before waking works too.
    if (!spriteRenderer) spriteRenderer = object().Get<SpriteRenderer>();
    if (!spriteRenderer || sprites.empty()) return;
    spriteRenderer->sprite = value >= 0 && value < std::ssize(sprites) ? sprites[value] : Sprite();
}

}  // namespace kit
