#pragma once

#include "engine/ui/RectTransform.h"
#include "kit/Floor.h"

namespace kit {

/// Keeps a stretched rectangle clear of the notch and the home bar of a tall phone.
class UISafeArea : public Behaviour<UISafeArea, Widget> {
public:
    /// The offsets of the rectangle's edges from its anchors: up and to the right are positive.
    struct EdgeRect {
        bool Vertical = true;
        float left = 0;
        float right = 0;
        float top = 0;
        float bottom = 0;
    };

    /// Replaces the rectangle's offsets. It runs at wake, and changes nothing before.
    void UpdateContent();

    /// The screen is at least twice as high as wide, or the device is one of the models known to have a notch.
    static bool IsIPhoneX();
    /// Width over height.
    static float GetScreenRatioVertical();

private:
    void Wake() override;

    EdgeRect edgeRect;
    Ref<RectTransform> rect;
};

}  // namespace kit
