#pragma once

#include "kit/numbers/RollingValue.h"

namespace kit {

/// Rolls the value of its object's slider.
class UIRollCustom : public Behaviour<UIRollCustom, RollingValue> {
public:
    using Behaviour::Behaviour;
    /// `Text` rolls without showing anything; `UIRollNumber` is the component for texts.
    enum class ComponentType { Text, Slider };

    ComponentType compType = ComponentType::Text;

    void UpdateComp() const;

private:
    void Show() override { UpdateComp(); }
    bool sharesPendingStart() const override { return false; }
};

}  // namespace kit
