#include "kit/numbers/RollingValue.h"

#include "engine/core/Clock.h"

namespace kit {
namespace {

constexpr const char* kStartCall = "ActiveScroll";
constexpr float kStepsPerSecond = 60;
constexpr float kArrivalDistance = 0.001f;

}  // namespace

void RollingValue::Wake() {
    if (!playAtStart) return;
    Show();
    Scroll();
}

bool RollingValue::OnMessage(const Message& message) {
    return message.Deliver(kStartCall, this, &RollingValue::ActiveScroll);
}

void RollingValue::SetTargetValue(float target) {
    _targetValue = target;
    Scroll();
}

void RollingValue::Scroll() {
    if (isScrolling) return;
    if (runWaitTimer <= 0) return ActiveScroll();
    if (*isDelayWait) return;
    isDelayWait = sharesPendingStart();
    CallAfter(runWaitTimer, kStartCall);
}

void RollingValue::ActiveScroll() {
    isScrolling = true;
    isDelayWait = false;
}

void RollingValue::Stop() {
    value = _targetValue;
    CancelCalls(kStartCall);
    isScrolling = false;
    isDelayWait = false;
    Show();
}

void RollingValue::OnFrame() {
    if (!isScrolling) return;
    const float share = lerpValue * Clock::delta() * kStepsPerSecond;
    const float next = Lerp(value, _targetValue, share);
    // Near a large target the step falls below a float's precision, and the roll would stall short of it for ever.
    value = next == value && share > 0 ? _targetValue : next;
    Show();
    if (std::abs(value - _targetValue) > kArrivalDistance) return;
    value = _targetValue;
    scrollEndEvent();
    // A listener may have set the next target.
    isScrolling = value != _targetValue;
}

}  // namespace kit
