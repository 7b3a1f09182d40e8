#include "engine/ui/layout/ContentSizeFitter.h"

namespace engine {

std::optional<float> ContentSizeFitter::LengthAlong(int axis) const {
    return enabled() && fits_[axis] == Fit::Preferred ? Layout::WishOf(object(), axis).preferred : std::nullopt;
}

void ContentSizeFitter::FitAlong(int axis) {
    if (const auto length = LengthAlong(axis)) rectTransform().SetSizeAlong(axis, *length);
}

void ContentSizeFitter::SetFit(int axis, Fit fit) {
    if (fits_[axis] == fit) return;
    fits_[axis] = fit;
    MarkDirty();
}

}  // namespace engine
