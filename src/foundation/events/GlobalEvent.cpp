#include "foundation/events/GlobalEvent.h"

#include "engine/core/Lasting.h"

namespace foundation {

EventTarget& GlobalEvent::Target() {
    return Lasting<EventTarget>();
}

}  // namespace foundation
