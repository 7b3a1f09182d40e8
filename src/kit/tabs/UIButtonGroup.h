#pragma once

#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "kit/Floor.h"

namespace kit {

/// Reports which of its object's children was pressed. Those that it has when it wakes become its buttons.
class UIButtonGroup : public Behaviour<UIButtonGroup> {
public:
    /// Which of the two signals a press raises.
    enum class Mode { Name, Index };
    using ButtonEvent = Signal<std::string>;
    using ButtonIndexEvent = Signal<int>;

    Mode mode = Mode::Index;
    ButtonEvent OnButtonDown;
    ButtonIndexEvent OnButtonDownIndex;
    int lastSelectIndex = 0;
    Ref<Object> lastSelectObject;

    void OnButtonClick(Ref<Object> obj);

private:
    void Wake() override;
};

}  // namespace kit
