#pragma once

#include "engine/ui/Image.h"
#include "kit/index/IUIIndex.h"

namespace kit {

/// Picks an image's sprite from a list.
class UIFrameIndex : public Behaviour<UIFrameIndex>, public IUIIndex {
public:
    /// An empty entry leaves the image as it is. A new list shows at the next `SetIndex`.
    std::vector<Sprite> sprites;
    /// Otherwise the image takes each sprite's own size.
    bool lockedSize = false;
    /// The object's own image when unset.
    Ref<Image> targetImage;

    int index() const override { return _index; }
    void SetIndex(int value) override;
    /// Shows a frame without keeping its index.
    void UpdateFromIndex(int value);
    Ref<Image> GetImage();

private:
    void Wake() override { GetImage(); }

    int _index = 0;
};

}  // namespace kit
