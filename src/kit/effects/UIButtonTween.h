#pragma once

#include "engine/ui/Button.h"
#include "kit/effects/PresetTween.h"

namespace kit {

/// Plays its tween whenever its object's button is clicked. Its scale punch is always about a scale of 1.
class UIButtonTween : public Behaviour<UIButtonTween, PresetTween> {
private:
    void Start() override {
        button = object().Get<Button>();
        if (button) button->onClick.Listen(this, &PresetTween::RunTween);
    }

    Ref<Button> button;
};

}  // namespace kit
