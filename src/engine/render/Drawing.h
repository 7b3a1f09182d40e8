#pragma once

namespace engine {

class Batcher;

/// Puts a frame together: the world as the main camera sees it, and the overlay above it.
class Drawing {
public:
    using Overlay = void (*)(Batcher&);

    /// `overlay` draws after the world, in pixels of the virtual screen with the origin at its lower left.
    static void SetOverlay(Overlay overlay);

    /// Gathers the triangles of everything visible. It needs no graphics context; the result lasts until the next call.
    static const Batcher& Gather();
};

}  // namespace engine
