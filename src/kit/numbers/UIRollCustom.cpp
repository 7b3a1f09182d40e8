/*
 * In Slider mode, looks up the object's slider at each update and passes it the rolling value.
 */
#include "kit/numbers/UIRollCustom.h"

#include "engine/ui/Slider.h"

namespace kit {

void UIRollCustom::UpdateComp() const {
    if (compType != ComponentType::Slider) return;
    if (const auto slider = object().Get<Slider>()) slider->SetValue(value);
}

}  // namespace kit
