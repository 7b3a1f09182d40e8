#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "kit/Floor.h"

namespace kit {

/// A switch that goes round its states with each click. Without states it ignores clicks.
class UIToggle : public Behaviour<UIToggle>, public ClickHandler {
public:
    struct HandleState {
        /// For the owner to read: the toggle does not apply it.
        Color color = kClear;
        Sprite sprite;
        /// Local.
        Vector3 position{0};
    };

    /// `index` is the state that the scene has drawn it in.
    explicit UIToggle(int index = 0) : _index(index) {}

    /// Its object is hidden in the first state, and shown in all others.
    Ref<Image> mark;
    Ref<Image> handle;
    std::vector<HandleState> handleStates;
    // Both are told of clicks only, in this order.
    Signal<> onEventToggle;
    std::function<void(int index)> onToggle;

    int index() const { return _index; }
    /// Clamps the value to the states, and shows it.
    void SetIndex(int value);
    /// Shows a state without keeping its index.
    void UpdateFromIndex(int index);
    /// Appends the handle's present sprite and place to the states.
    void SaveHandleState();

    void OnPointerClick(const PointerEvent& event) override;

private:
    int _index;
};

}  // namespace kit
