#pragma once

#include <cstdint>
#include <string_view>

#include "engine/ui/Button.h"
#include "engine/ui/controls/InputField.h"
#include "kit/Floor.h"

namespace kit {

/// A whole number that the player types, or steps with a minus and a plus button.
class UIInputCounter : public Behaviour<UIInputCounter> {
public:
    using CounterUpdateEvent = Signal<int>;

    explicit UIInputCounter(int counter = 0) : _counter(counter) {}

    // The bounds hold for the player alone.
    int min = 0;
    int max = 9999;
    Ref<InputField> numberField;
    Ref<Button> buttonLeft;
    Ref<Button> buttonRight;
    CounterUpdateEvent onCounterChange;

    int counter() const { return _counter; }
    /// Shows and announces a value that differs.
    void SetCounter(int value);
    /// Writes the value into the field.
    void UpdateCounter();

    void AddCount() { SetWithinBounds(std::int64_t{_counter} + 1); }
    void SubCount() { SetWithinBounds(std::int64_t{_counter} - 1); }
    /// What is no number counts as 0. If the value stays the same, the field keeps what was typed.
    void OnEditCounter(std::string_view str);

private:
    void Wake() override;
    void SetWithinBounds(std::int64_t value);

    int _counter;
};

}  // namespace kit
