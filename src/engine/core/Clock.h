#pragma once

#include <cstdint>

namespace engine {

/// The one source of time: of the frame, of the game and of the wall clock.
class Clock {
public:
    /// The seconds that this frame stands for. A stall counts as a third of a second at most.
    static float delta() { return unscaledDelta_ * timeScale; }
    static float unscaledDelta() { return unscaledDelta_; }
    /// The sum of all frames' deltas, this one's included.
    static double time() { return time_; }
    static double unscaledTime() { return unscaledTime_; }
    static std::int64_t frame() { return frame_; }

    static inline float timeScale = 1;
    /// The most frames a second that the loop runs; 0 or less for no cap.
    static inline int frameCap = 0;

    /// Since 1970-01-01 UTC. Any thread may ask.
    static std::int64_t UtcMilliseconds();
    /// Since 1970-01-01 on the device's local clock.
    static std::int64_t LocalMilliseconds();
    /// The same in nanoseconds, for a stamp that rounds it in a way of its own.
    static std::int64_t LocalNanoseconds();

    /// From now on the wall clock starts at this moment and moves only by `Advance` and `Skip`.
    static void UseVirtualWallClock(std::int64_t utcMilliseconds, int localOffsetMinutes = 0);
    /// Begins a frame, `seconds` after the one before.
    static void Advance(double seconds);
    /// Lets time pass on the virtual wall clock without a frame, as it does while the game is paused.
    static void Skip(double seconds);

private:
    static inline float unscaledDelta_ = 0;
    static inline double time_ = 0;
    static inline double unscaledTime_ = 0;
    static inline std::int64_t frame_ = 0;
};

}  // namespace engine
