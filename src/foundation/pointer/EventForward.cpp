#include "foundation/pointer/EventForward.h"

#include "engine/ui/Pointer.h"

namespace foundation {

void EventForward::OnPointerClick(const PointerEvent& event) {
    if (!target || !Pointer::SendClick(target, event)) return;
    _DoSuccess();
    OnAreaClick();
}

void EventForward::_DoSuccess() const {
    // A copy is run, since the action may well set the next one.
    if (const auto action = SuccessAction) action();
}

}  // namespace foundation
