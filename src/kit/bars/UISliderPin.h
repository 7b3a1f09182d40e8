#pragma once

#include "engine/ui/Slider.h"
#include "kit/Floor.h"

namespace kit {

/// Keeps its object on the moving end of a slider's fill, which must have its pivot in its middle and not be scaled.
/// Across the slider the object stays where it is.
class UISliderPin : public Behaviour<UISliderPin> {
public:
    Ref<Slider> slider;

private:
    void OnFrame() override;
};

}  // namespace kit
