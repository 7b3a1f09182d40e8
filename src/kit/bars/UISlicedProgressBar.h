#pragma once

#include "engine/ui/RectTransform.h"
#include "kit/Floor.h"

namespace kit {

/// Shows a value by the width of its object's rectangle. Waking moves the pivot to the left edge, from which it grows.
class UISlicedProgressBar : public Behaviour<UISlicedProgressBar> {
public:
    /// At a value of 1.
    float maxWidth = 256;
    /// A bar that is not empty is never narrower, so that the ends of a sliced image have room.
    float minWidthHide = 8;

    float progress() const { return _progress; }
    /// Clamps it to 0..1, and resizes at once.
    void SetProgress(float value);

private:
    void Wake() override;
    /// False if the object has none.
    bool FindRect();

    float _progress = 1;
    Ref<RectTransform> rect;
};

}  // namespace kit
