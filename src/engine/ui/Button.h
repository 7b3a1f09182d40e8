#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Behaviour<Button, Selectable>, public ClickHandler {
public:
    Signal<> onClick;

    /// Ends with the next click, after `onClick`. If the button is destroyed first, whoever awaits it ends too.
    Task<> NextClick();
    /// What a click does: nothing unless the button is `Usable`. An error in a listener goes no further than the log.
    void Click();

    void OnPointerClick(const PointerEvent& /*event*/) override { Click(); }

private:
    Transient<std::optional<CompletionSource<>>> nextClick_;
};

}  // namespace engine
