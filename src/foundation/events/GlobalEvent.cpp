#include "foundation/events/GlobalEvent.h"

namespace foundation {

EventTarget& GlobalEvent::Target() {
    // Never destroyed: components still unsubscribe while the program ends.
    if (!_target) _target = new EventTarget();
    return *_target;
}

}  // namespace foundation
