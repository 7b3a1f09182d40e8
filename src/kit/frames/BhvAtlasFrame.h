#pragma once

#include "kit/frames/AtlasFrame.h"

namespace kit {

/// Shows a sprite of an atlas on its object's sprite renderer.
class BhvAtlasFrame : public Behaviour<BhvAtlasFrame, AtlasFrame> {
public:
    /// For the owner to read: names and indices both work at any time.
    bool indexMode = false;

private:
    void Show(const Sprite& sprite) override;
};

}  // namespace kit
