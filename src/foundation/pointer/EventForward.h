#pragma once

#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "engine/ui/PointerEvents.h"
#include "foundation/Floor.h"

namespace foundation {

/// Passes a click on its own area to another object, as the hole in a tutorial's veil does.
class EventForward : public Behaviour<EventForward>, public ClickHandler {
public:
    Ref<Object> target;
    // Both run, in this order, if the target had a handler for the click.
    std::function<void()> SuccessAction;
    Signal<> OnAreaClick;

    void OnPointerClick(const PointerEvent& event) override;

private:
    void _DoSuccess() const;
};

}  // namespace foundation
