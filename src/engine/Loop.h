#pragma once

namespace engine {

/// The road of a frame. It draws nothing and never sleeps: whoever owns the window, or the virtual clock, calls it.
class Loop {
public:
    /// Runs one frame, `seconds` after the one before.
    static void Step(double seconds);
    /// Tells the game that it is ending, and destroys every object.
    static void Shutdown();
};

}  // namespace engine
