#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Toggle;

/// Keeps at most one of the toggles that name it on.
class ToggleGroup : public Behaviour<ToggleGroup> {
public:
    /// A click on the toggle that is on turns it off. Code always may.
    bool allowSwitchOff = false;

private:
    friend class Toggle;
    Ref<Toggle> lastOn_;
};

/// A switch that a click flips. It starts off.
class Toggle : public Behaviour<Toggle, Selectable>, public ClickHandler {
public:
    /// Optional: an object that is active exactly while the toggle is on.
    Ref<Object> mark;
    Ref<ToggleGroup> group;
    /// After any change, by click or by code. In a group, the toggle that goes off is heard first.
    Signal<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnSilently(bool on);

    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnEnable() override { SetIsOnSilently(isOn_); }
    /// Stores and shows the state. Returns the toggle of the group that must now go off, if any.
    Ref<Toggle> Take(bool on);

    bool isOn_ = false;
};

}  // namespace engine
