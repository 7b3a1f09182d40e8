#pragma once

#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "kit/Floor.h"

namespace kit {

/// A shown value that eases towards a target instead of jumping to it.
class RollingValue : public Component {
public:
    /// The scene's target, which it rolls up to from 0 if it plays at start.
    explicit RollingValue(float target = 0) : _targetValue(target) {}

    /// The share of the remaining distance that a sixtieth of a second covers.
    float lerpValue = 0.1f;
    /// Shows its value and starts to roll when it wakes.
    bool playAtStart = true;
    /// Seconds before a roll starts.
    float runWaitTimer = 0;
    Signal<> scrollEndEvent;

    float targetValue() const { return _targetValue; }
    /// Rolls there from the value now shown.
    void SetTargetValue(float target);
    void ScrollTo(float target) { SetTargetValue(target); }
    /// Starts a roll after `runWaitTimer`, unless one is running.
    void Scroll();
    /// Starts it now.
    void ActiveScroll();
    /// Jumps to the target, without `scrollEndEvent`.
    void Stop();

protected:
    void Wake() override;
    virtual void Show() = 0;
    /// Whether a target that is set during the wait joins the start that is pending, or schedules one more.
    virtual bool sharesPendingStart() const = 0;

    float value = 0;
    float _targetValue;

private:
    void OnFrame() override;
    bool OnMessage(const Message& message) override;

    bool isScrolling = false;
    Transient<bool> isDelayWait;
};

}  // namespace kit
