#pragma once

#include "kit/frames/AtlasFrame.h"

namespace kit {

/// Shows a sprite of an atlas on its object's image.
class UIAtlasFrame : public Behaviour<UIAtlasFrame, AtlasFrame> {
public:
    /// Otherwise the image takes each sprite's own size, once this component has woken.
    bool lockedSize = false;

private:
    void Wake() override { afterAwake = true; }
    void Show(const Sprite& sprite) override;

    Transient<bool> afterAwake;
};

}  // namespace kit
