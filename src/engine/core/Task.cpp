/*
 * Makes the Wait values that coroutines await, fixing each deadline when the function is called.
 */
#include "engine/core/Task.h"

#include "engine/core/Clock.h"

namespace engine {

Wait Seconds(float seconds) {
    return {.kind = Wait::Kind::GameTime, .time = Clock::time() + seconds, .firstFrame = Clock::frame() + 1};
}

Wait RealSeconds(float seconds) {
    return {.kind = Wait::Kind::RealTime, .time = Clock::unscaledTime() + seconds, .firstFrame = Clock::frame() + 1};
}

Wait NextFrame() {
    // Zero seconds are over at once, so firstFrame alone holds the task back.
    return RealSeconds(0);
}

Wait EndOfFrame() {
    return {.kind = Wait::Kind::EndOfFrame};
}

Wait Until(std::function<bool()> condition) {
    return {.kind = Wait::Kind::Condition, .condition = std::move(condition)};
}

}  // namespace engine
