#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "kit/Floor.h"

namespace kit {

/// Picks the sprite of its object's sprite renderer from a list, and shows it on waking too.
class BhvSpriteIndex : public Behaviour<BhvSpriteIndex> {
public:
    /// While it is empty, the renderer is left as it is.
    std::vector<Sprite> sprites;

    int index() const { return _index; }
    /// Clamps, shows and keeps it.
    void SetIndex(int value);
    /// Only shows it; outside the list, that is no sprite.
    void UpdateFromIndex(int value);

private:
    void Wake() override { UpdateFromIndex(_index); }

    Ref<SpriteRenderer> spriteRenderer;
    int _index = 0;
};

}  // namespace kit
