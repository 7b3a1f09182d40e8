#pragma once

#include "app/playtest/Driver.h"

namespace app {

/// For as long as it exists, each frame of the game also gathers its triangles, and is measured. Only the game's own
/// thread counts, and only while it has a processor, so that a busy machine matters little.
class FrameMeter {
public:
    explicit FrameMeter(Driver& game);
    ~FrameMeter();
    FrameMeter(const FrameMeter&) = delete;
    FrameMeter& operator=(const FrameMeter&) = delete;

    /// The dearest frame since the last call.
    double TakeWorstMilliseconds();
    /// How many frames have called `new` since the last call.
    int TakeAllocatingFrames();
    int mostDrawCalls() const { return mostDrawCalls_; }

private:
    void Measure(double seconds);

    Driver& game_;
    double worstMilliseconds_ = 0;
    int mostDrawCalls_ = 0;
    int allocatingFrames_ = 0;
};

}  // namespace app
