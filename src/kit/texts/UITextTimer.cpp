/*
 * Takes the frame's time off a running count, writes what is left into the label in the chosen
 * format, and at zero pauses and raises `finishEvents`. `StartTimer` arms the count and `OnFrame`
 * carries it to its end, with `isPause` as the switch between them.
 */
#include "kit/texts/UITextTimer.h"

#include <fmt/core.h>

#include "engine/core/Clock.h"
#include "engine/culture/FormatText.h"

namespace kit {

void UITextTimer::Wake() {
    if (!textLabel) textLabel = object().Get<Text>();
    if (activeAtStart) StartTimer(targetTimer);
}

void UITextTimer::StartTimer(float timeSecond, std::string_view finishText, std::string_view tag) {
    if (!tag.empty()) timerTag = tag;
    if (!finishText.empty()) finishLabelString = finishText;
    isPause = false;
    // A time of zero or less is not ended here but by the next `OnFrame`.
    timer = targetTimer = timeSecond;
}

// Keeps the time left, and with `forceTrigger` raises the event even if the count has not run out.
void UITextTimer::StopTimer(bool forceTrigger) {
    isPause = true;
    if (forceTrigger) OnFinishTimer();
}

float UITextTimer::getPercentage() const {
    return targetTimer == 0 ? 1 : Clamp01(1 - timer / targetTimer);
}

void UITextTimer::OnFrame() {
    if (isPause) return;
    timer -= Clock::delta();
    if (timer > 0) {
        if (textLabel) textLabel->SetText(TimeText());
        return;
    }
    if (textLabel && !finishLabelString.empty()) textLabel->SetText(finishLabelString);
    // The pause comes before the event, so a listener that calls `StartTimer` leaves the new count
    // running.
    StopTimer(true);
}

std::string UITextTimer::TimeText() const {
    switch (timeType) {
        case TIMER_TYPE::INTER:
            // Rounds to the nearest, so 0.4 seconds left reads 0 while the count still runs.
            return ToText(std::lrint(timer));
        case TIMER_TYPE::PERCENTAGE:
            return ToText(static_cast<int>(100 * getPercentage())) + "%";
        case TIMER_TYPE::TIMER_MINUTE:
            return ParseTimeStamp(timer, "min");
        case TIMER_TYPE::TIMER_MINUTE_SECOND:
            return ParseTimeStamp(timer, "min-sec");
        case TIMER_TYPE::TIMER_MS:
            return ParseTimeStamp(timer, "ms");
        default:
            return ParseTimeStamp(timer, "sec");
    }
}

Ref<UITextTimer> UITextTimer::Find(Ref<Object> object, std::string_view tag) {
    if (!object || !object->activeInTree()) return {};
    for (const Ref<UITextTimer>& each : object->GetAllBelow<UITextTimer>()) {
        if (each->timerTag == tag) return each;
    }
    return {};
}

std::string UITextTimer::ParseTimeStamp(float timeStamp, std::string_view timerUnit) {
    // Negative, infinite and NaN values count as 0; for the last two `fmod` would give NaN, which
    // no int can hold.
    const auto part = [](float value, float round) {
        return std::isfinite(value) && value > 0 ? static_cast<int>(std::fmod(value, round)) : 0;
    };
    const int milliseconds = part(timeStamp * 1000, 1000);
    const int seconds = part(timeStamp, 60);
    const int minutes = part(timeStamp / 60, 60);
    const int hours = part(timeStamp / 3600, 24);

    if (timerUnit == "ms") return fmt::format("{:02}:{:02}:{:02}:{:03}", hours, minutes, seconds, milliseconds);
    if (timerUnit == "min") return fmt::format("{:02}:{:02}", hours, minutes);
    // The hours have already lost their whole days, so 90000 seconds read 60:00.
    if (timerUnit == "min-sec") return fmt::format("{}:{:02}", hours * 60 + minutes, seconds);
    return fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds);
}

}  // namespace kit
