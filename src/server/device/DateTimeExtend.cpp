#include "server/device/DateTimeExtend.h"

#include <fmt/core.h>

#include "engine/core/Clock.h"

namespace server {

using namespace std::chrono;

DateTimeExtend::LocalTime DateTimeExtend::Now() {
    return LocalTime(milliseconds(Clock::LocalMilliseconds()));
}

std::int64_t DateTimeExtend::ConvertToUtc_13(UtcTime time) {
    return round<milliseconds>(time.time_since_epoch()).count();
}

std::int64_t DateTimeExtend::ConvertToUtc_13(LocalTime time) {
    // The clock may tick between the two readings.
    const auto offset = round<minutes>(milliseconds(Clock::LocalMilliseconds() - Clock::UtcMilliseconds()));
    return ConvertToUtc_13(UtcTime(time.time_since_epoch() - offset));
}

std::int64_t DateTimeExtend::TicksOf(LocalTime time) {
    return (time - local_days(year(1) / January / 1)).count();
}

std::string DateTimeExtend::ToText(LocalTime time) {
    const auto midnight = floor<days>(time);
    const year_month_day date(midnight);
    const hh_mm_ss clock(floor<milliseconds>(time - midnight));
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}.{:03}", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), clock.hours().count(),
                       clock.minutes().count(), clock.seconds().count(), clock.subseconds().count());
}

}  // namespace server
