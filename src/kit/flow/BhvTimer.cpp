/*
 * Adds up game time in `curTime` and, once it reaches `endTime`, raises the event and sets the
 * length of the next interval.
 */
#include "kit/flow/BhvTimer.h"

#include "engine/core/Clock.h"
#include "engine/core/Random.h"

namespace kit {

void BhvTimer::StartTimer() {
    loopTime = 0;
    endTime = targetTime;
    _isRunning = true;
}

void BhvTimer::StartTimer(float interval, int repeat, float timeRnd) {
    targetTime = interval;
    targetLoop = repeat;
    targetTimeRandom = timeRnd;
    StartTimer();
}

void BhvTimer::DelayStartTimer(float delay, float interval) {
    StartTimer(interval, 1, 0);
    // Takes back only the running flag; the interval and the zeroed count stay ready for
    // `RunAfter`.
    StopTimer();
    StartRoutine(RunAfter(delay));
}

void BhvTimer::OnFinishTimer() {
    curTime = 0;
    ++loopTime;
    const Ref<BhvTimer> alive = self();
    OnTimeEvents();
    if (!alive) return;

    // Checked after the event, so a listener that calls `StartTimer` begins a new count and is not
    // stopped here.
    if (targetLoop > 0 && loopTime >= targetLoop) return StopTimer();
    endTime = targetTime;
    // A time of 2 with a spread of 0.5 gives 1.5 to 2.5 seconds.
    if (targetTimeRandom != 0) endTime += Random::Range(-1.0f, 1.0f) * targetTimeRandom;
}

void BhvTimer::Wake() {
    if (activeAtStart) StartTimer();
}

void BhvTimer::OnFrame() {
    if (!_isRunning) return;
    curTime += Clock::delta();
    if (curTime >= endTime) OnFinishTimer();
}

Task<> BhvTimer::RunAfter(float delay) {
    co_await Seconds(delay);
    _isRunning = true;
}

}  // namespace kit
