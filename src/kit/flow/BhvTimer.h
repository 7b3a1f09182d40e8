#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "kit/Floor.h"

namespace kit {

/// Raises an event at intervals of game time. No start or stop touches the time that has been counted already.
class BhvTimer : public Behaviour<BhvTimer> {
public:
    /// Starts on waking.
    bool activeAtStart = true;
    /// Tells the timers of one object apart.
    std::string tid;
    /// The intervals after which it stops; 0 or less for never.
    int targetLoop = 0;
    float targetTime = 2;
    /// Each interval but the first is up to this much longer or shorter.
    float targetTimeRandom = 0;
    Signal<> OnTimeEvents;

    bool isRunning() const { return _isRunning; }
    void SetIsRunning(bool running) { _isRunning = running; }
    float CurTime() const { return curTime; }
    float LeftTime() const { return endTime - curTime; }
    /// As a share of `targetTime`, so a lengthened interval takes it past 1. It is 1 for a `targetTime` of 0.
    float GetProgress() const { return targetTime == 0 ? 1 : curTime / targetTime; }

    void StartTimer();
    void StartTimer(float interval, int repeat, float timeRnd);
    /// One interval, which begins after `delay` unless the object is hidden meanwhile.
    void DelayStartTimer(float delay, float interval);
    void StopTimer() { _isRunning = false; }
    void ResetTime() { curTime = 0; }
    /// Ends the present interval now.
    void OnFinishTimer();

private:
    void Wake() override;
    void OnFrame() override;
    Task<> RunAfter(float delay);

    float curTime = 0;
    float endTime = 0;
    /// The intervals that have ended since the start.
    int loopTime = 0;
    bool _isRunning = false;
};

}  // namespace kit
