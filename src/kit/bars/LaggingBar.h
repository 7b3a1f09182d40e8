#pragma once

#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "kit/Floor.h"

namespace kit {

/// A bar of two layers that shows a change as a coloured section, which then closes: the lower layer reaches to the
/// larger of the true and the lagging value, and the upper one covers it up to the smaller.
class LaggingBar : public Component {
public:
    /// From 0 to 1. Write to it; the bar follows.
    float progress = 1;

protected:
    /// `speed` is the share of the remaining way that is covered in a second.
    void CatchUp(float speed);
    float lowerFill() const { return std::max(progress, _progress); }
    float upperFill() const { return std::min(progress, _progress); }

    // Each passes over an image that is missing.
    static void Fill(const Ref<Image>& image, float amount);
    static void Tint(const Ref<Image>& image, Color color);

    /// The lagging value.
    float _progress = 0;
};

}  // namespace kit
