#pragma once

#include <chrono>
#include <cstdint>

#include "engine/core/Clock.h"
#include "foundation/Floor.h"

/// Milliseconds since 1970-01-01 00:00 on the device's local clock. They are not UTC, so never send one to a server.
namespace foundation::TimeStamp {

inline constexpr std::int64_t MillisecondPerSecond = 1000;
inline constexpr std::int64_t MillisecondPerMinute = 60 * MillisecondPerSecond;
inline constexpr std::int64_t MillisecondPerHour = 60 * MillisecondPerMinute;
inline constexpr std::int64_t MillisecondPerDay = 24 * MillisecondPerHour;

/// To the nearest millisecond, a half to the even one.
inline std::int64_t Now() {
    return std::chrono::round<std::chrono::milliseconds>(std::chrono::nanoseconds(Clock::LocalNanoseconds())).count();
}

/// Whole days, so it changes at the player's midnight.
inline std::int64_t Days() {
    constexpr std::int64_t kNanosecondsPerMillisecond = 1'000'000;
    return Clock::LocalNanoseconds() / (MillisecondPerDay * kNanosecondsPerMillisecond);
}

inline std::int64_t GetTimeStampOffsetNow(std::int64_t timeStamp) {
    return Now() - timeStamp;
}

constexpr std::chrono::milliseconds GetTimeSpan(std::int64_t timeStampMS) {
    return std::chrono::milliseconds(timeStampMS);
}

constexpr std::chrono::local_time<std::chrono::milliseconds> GetDateTime(std::int64_t timeStampMS) {
    return std::chrono::local_time<std::chrono::milliseconds>(GetTimeSpan(timeStampMS));
}

}  // namespace foundation::TimeStamp
