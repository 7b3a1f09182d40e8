/*
 * Shows the counted children and spaces them along a world direction, measured from the fractional
 * index that lies on the object.
 */
#include "kit/layouts/BhvLineLayout.h"

#include "kit/layouts/Placing.h"

namespace kit {

void BhvLineLayout::SetCount(int value) {
    _count = std::clamp(value, 0, object().childCount());
    UpdateLayout();
}

void BhvLineLayout::UpdateLayout() const {
    // With a pivot of 0.5, five children give 2, and four give 2 - 0.25 = 1.75.
    const float centerIndex = std::floor(pivot * static_cast<float>(_count)) - (_count % 2 == 0 ? pivot / 2 : 0);
    const Vector3 origin = object().position();
    const Vector3 step = Normalized(direction) * gridSize;
    ShowFirstChildren(object(), static_cast<std::size_t>(_count), [&](Object& child, std::size_t index) {
        child.SetPosition(origin + step * (static_cast<float>(index) - centerIndex));
    });
}

}  // namespace kit
