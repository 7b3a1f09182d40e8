#pragma once

#include "engine/ui/Image.h"
#include "kit/Floor.h"

namespace kit {

/// Scrolls the texture of its object's renderer, and of no other that shares its material.
class UVLooper : public Behaviour<UVLooper> {
public:
    /// Added to the texture offset each second.
    Vector2 uvSpeed{0, 0};
    /// For the owner to read.
    bool runInEditor = false;

private:
    void OnFrame() override;
};

/// Scrolls the picture of its object's image, through a material that the image has for as long as this exists.
class UIScrollImage : public Behaviour<UIScrollImage> {
public:
    /// Of the picture, in its own widths and heights a second. The offset runs the other way.
    Vector2 velocity{0, 0};
    Vector2 offset{0, 0};

private:
    void Wake() override;
    void OnFrame() override;
    void OnDestroy() override;

    Ref<Image> image;
};

}  // namespace kit
