#pragma once

#include "app/playtest/Driver.h"
#include "engine/render/Damage.h"

namespace app {

/// For as long as it exists, each frame of the game also gathers its triangles, and is measured. Only the game's own
/// thread counts, and only while it has a processor, so that a busy machine matters little.
class FrameMeter {
public:
    /// `countsDrawCalls`: each frame is also compared with the last, as the painter does, to count its draw calls.
    explicit FrameMeter(Driver& game, bool countsDrawCalls = false);
    ~FrameMeter();
    FrameMeter(const FrameMeter&) = delete;
    FrameMeter& operator=(const FrameMeter&) = delete;

    /// The dearest frame since the last call.
    double TakeWorstMilliseconds();
    /// How many frames have called `new` since the last call.
    int TakeAllocatingFrames();
    /// The most draw calls that any frame took, as the painter would draw it into a window of the game's usual size
    /// that keeps its pixels: all of it when much has changed, else only what has. None unless counted.
    int mostDrawCalls() const { return mostDrawCalls_; }

private:
    void Measure(double seconds);

    Driver& game_;
    bool countsDrawCalls_;
    /// Decides, as the painter does, what each frame draws.
    engine::Damage damage_;
    double worstMilliseconds_ = 0;
    int mostDrawCalls_ = 0;
    int allocatingFrames_ = 0;
};

}  // namespace app
