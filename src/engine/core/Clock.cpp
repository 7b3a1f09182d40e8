/*
 * Gives wall time, from the system or a virtual clock, and game time, which grows by the steps
 * passed to `Advance`. After `UseVirtualWallClock`, wall time moves only through `Advance` and
 * `Skip`, by the whole duration, while game time counts a limited part of a long frame and nothing
 * of a skip.
 */
#include "engine/core/Clock.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <ctime>

namespace engine {
namespace {

constexpr double kLongestFrameSeconds = 1.0 / 3;

// Atomic, so that other threads can ask for wall time while it is being advanced.
std::atomic<bool> wallIsVirtual = false;
std::atomic<std::int64_t> virtualStartMilliseconds = 0;
std::atomic<int> virtualOffsetMinutes = 0;
std::atomic<double> virtualSeconds = 0;

std::int64_t LocalOffsetSeconds(std::int64_t utcMilliseconds) {
    if (wallIsVirtual) return virtualOffsetMinutes * std::int64_t{60};
    const std::time_t now = utcMilliseconds / 1000;
    std::tm local{};
    localtime_r(&now, &local);
    // Seconds east of UTC at the moment asked about, so summer time is counted when it applies.
    return local.tm_gmtoff;
}

}  // namespace

std::int64_t Clock::UtcMilliseconds() {
    if (wallIsVirtual) return virtualStartMilliseconds + std::llround(virtualSeconds * 1000);
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::int64_t Clock::LocalMilliseconds() {
    const std::int64_t utc = UtcMilliseconds();
    return utc + LocalOffsetSeconds(utc) * 1000;
}

std::int64_t Clock::LocalNanoseconds() {
    constexpr std::int64_t kPerSecond = 1'000'000'000;
    using namespace std::chrono;
    // Both parts are brought to nanoseconds: a start of 2000 milliseconds and 0.5 virtual seconds
    // make 2,500,000,000.
    const std::int64_t utc =
        wallIsVirtual ? virtualStartMilliseconds * (kPerSecond / 1000) + std::llround(virtualSeconds * kPerSecond)
                      : duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
    return utc + LocalOffsetSeconds(utc / (kPerSecond / 1000)) * kPerSecond;
}

void Clock::UseVirtualWallClock(std::int64_t utcMilliseconds, int localOffsetMinutes) {
    virtualStartMilliseconds = utcMilliseconds;
    virtualOffsetMinutes = localOffsetMinutes;
    virtualSeconds = 0;
    // Set last, so a thread that sees the switch to virtual time also sees its start and offset.
    wallIsVirtual = true;
}

void Clock::Advance(double seconds) {
    Skip(seconds);
    // A frame of 2 seconds counts as a third of one; with a `timeScale` of 0.5, `time_` then grows
    // by a sixth.
    const double counted = std::min(seconds, kLongestFrameSeconds);
    unscaledDelta_ = static_cast<float>(counted);
    unscaledTime_ += counted;
    time_ += counted * timeScale;
    ++frame_;
}

void Clock::Skip(double seconds) {
    virtualSeconds = virtualSeconds + seconds;
}

}  // namespace engine
