/*
 * Moves its object each frame to the fill's end, half the fill's size from its middle along the
 * slider's axis.
 */
#include "kit/bars/UISliderPin.h"

namespace kit {

void UISliderPin::OnFrame() {
    if (!slider || !slider->fillRect) return;
    const RectTransform& fill = *slider->fillRect;
    const int axis = slider->axis();
    const float half = fill.size()[axis] / 2;

    Vector3 position = object().position();
    position[axis] = fill.object().position()[axis] + (slider->reversed() ? -half : half);
    object().SetPosition(position);
}

}  // namespace kit
