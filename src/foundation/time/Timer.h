#pragma once

#include "foundation/Floor.h"

namespace foundation {

/// A countdown that its owner advances.
class Timer {
public:
    enum class State { Idle, Running, Finished };

    /// As a tick's length: the length of this frame.
    static constexpr float kFrameTime = -1;

    /// It stays idle until it is started.
    explicit Timer(float duration = 1, bool loop = false) : duration(duration), loop(loop) {}

    float duration;
    /// While set, a tick changes nothing, not even `OnFinished`.
    bool paused = false;

    /// With `newLoop` it stays finished for one tick, and then runs again from 0.
    void StartTimer(float newDuration, bool newLoop = false);
    void Tick(float dt = kFrameTime);

    bool IsRunning() const { return state == State::Running; }
    bool IsFinshed() const { return state == State::Finished; }
    /// True only after the tick on which it ran out.
    bool OnFinished() const { return onFinished_; }
    void SetOnFinished(bool onFinished) { onFinished_ = onFinished; }

    /// It goes on counting while the timer is idle or finished.
    float ElapseTime() const { return elapseTime; }
    void SetElapseTime(float seconds) { elapseTime = seconds; }
    /// From 0 to 1.
    float progress() const;
    float LeftTime() const;

private:
    static constexpr float kShortestDuration = 0.01f;

    State state = State::Idle;
    /// At the end of the last tick. A start resets it, so that even a run of one tick is announced.
    State _lastState = State::Idle;
    float elapseTime = 0;
    bool loop;
    bool onFinished_ = false;
};

}  // namespace foundation
