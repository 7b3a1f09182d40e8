#pragma once

#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "game/Floor.h"

namespace kit {
class UISwitchChild;
}

namespace game {

/// Makes the button of its object a switch whose knob slides between two places.
class UIButtonSlider : public Behaviour<UIButtonSlider> {
public:
    /// The knob; its index shows the state.
    Ref<UISwitchChild> sliderImage;
    /// The knob's local position in each state.
    std::vector<Vector3> localPosArr;
    std::function<void(int)> onToggle;

    void OnClick();
    void UpdateState(int state);

private:
    void Wake() override;

    int select = 0;
};

}  // namespace game
