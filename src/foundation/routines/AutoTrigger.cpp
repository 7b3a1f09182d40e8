/*
 * Empties the flags at the end of each frame, holding them weakly so that the loop ends with their
 * owner.
 */
#include "foundation/routines/AutoTrigger.h"

namespace foundation {

AutoTrigger::AutoTrigger(Ref<Object> host) {
    ClearEachFrame(_boolCaches).OwnedBy(host);
}

Task<> AutoTrigger::ClearEachFrame(std::weak_ptr<Names> names) {
    while (!names.expired()) {
        co_await EndOfFrame();
        if (const auto set = names.lock()) set->clear();
    }
}

}  // namespace foundation
