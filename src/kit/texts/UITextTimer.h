#pragma once

#include <string>
#include <string_view>

#include "engine/core/Signal.h"
#include "engine/ui/Text.h"
#include "kit/Floor.h"

namespace kit {

/// Counts seconds down in a text.
class UITextTimer : public Behaviour<UITextTimer> {
public:
    enum class TIMER_TYPE {
        /// Whole seconds: 65.
        INTER,
        /// The share that has passed: 75%.
        PERCENTAGE,
        /// 01:02
        TIMER_MINUTE,
        /// 01:02:05
        TIMER_SECOND,
        /// 62:05
        TIMER_MINUTE_SECOND,
        /// 01:02:05:500
        TIMER_MS,
    };

    /// The object's own text, if it is unset at wake.
    Ref<Text> textLabel;
    TIMER_TYPE timeType = TIMER_TYPE::TIMER_SECOND;
    /// What `Find` knows it by.
    std::string timerTag;
    /// Seconds left, of `targetTimer`.
    float timer = 0;
    float targetTimer = 9.9f;
    bool isPause = true;
    Signal<> finishEvents;
    /// Starts to count `targetTimer` seconds when it wakes.
    bool activeAtStart = false;

    /// An empty `finishText` or `tag` keeps the former one. At zero the label shows the finish text, if there is one,
    /// and otherwise keeps the last time written.
    void StartTimer(float timeSecond, std::string_view finishText = {}, std::string_view tag = {});
    void StopTimer(bool forceTrigger);
    void OnFinishTimer() { finishEvents(); }
    /// The share that has passed, from 0 to 1. All of it for a count of no length.
    float getPercentage() const;

    /// The first timer with this tag on the active objects at and below `object`.
    static Ref<UITextTimer> Find(Ref<Object> object, std::string_view tag);
    /// A clock text without the whole days. `timerUnit` is "min", "min-sec", "ms", or anything else for seconds.
    static std::string ParseTimeStamp(float timeStamp, std::string_view timerUnit);

private:
    void Wake() override;
    void OnFrame() override;

    std::string TimeText() const;

    std::string finishLabelString;
};

}  // namespace kit
