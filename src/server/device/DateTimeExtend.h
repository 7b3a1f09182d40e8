#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "server/Floor.h"

namespace server {

/// Dates as the server and the saved account know them.
struct DateTimeExtend {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    using LocalTime = std::chrono::local_time<Ticks>;
    using UtcTime = std::chrono::sys_time<Ticks>;

    static LocalTime Now();
    /// Milliseconds since 1970-01-01 UTC, halves rounded to even: 13 digits for present dates.
    static std::int64_t ConvertToUtc_13(UtcTime time);
    /// By the offset from UTC that the device has now.
    static std::int64_t ConvertToUtc_13(LocalTime time);
    /// Ticks since 0001-01-01.
    static std::int64_t TicksOf(LocalTime time);
    /// "2026-01-31 23:59:59.999"
    static std::string ToText(LocalTime time);
};

}  // namespace server
