#pragma once

#include "engine/ui/layout/Layout.h"

namespace engine {

enum class Fit { Unconstrained, Preferred };

/// Gives its rectangle, about its pivot, the size that the text or group on its object prefers.
class ContentSizeFitter : public Behaviour<ContentSizeFitter, LayoutController> {
public:
    ContentSizeFitter() = default;
    ContentSizeFitter(Fit horizontal, Fit vertical) : fits_{horizontal, vertical} {}

    Fit horizontalFit() const { return fits_[kHorizontal]; }
    void SetHorizontalFit(Fit fit) { SetFit(kHorizontal, fit); }
    Fit verticalFit() const { return fits_[kVertical]; }
    void SetVerticalFit(Fit fit) { SetFit(kVertical, fit); }

    /// The width or height that it will give its rectangle; nothing if it leaves that alone.
    std::optional<float> LengthAlong(int axis) const;
    /// Sets the width (`kHorizontal`) or the height at once, instead of at the end of the frame.
    void FitAlong(int axis);

private:
    void SetFit(int axis, Fit fit);

    std::array<Fit, 2> fits_{Fit::Unconstrained, Fit::Unconstrained};
};

}  // namespace engine
