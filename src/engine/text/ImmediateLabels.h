#pragma once

#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace engine {

class Batcher;

/// Lines of text above everything else that need no object and last for one frame: for figures to develop by.
class ImmediateLabels {
public:
    /// The text begins at `corner`, which is in pixels from the upper left of the screen.
    static void Show(Vector2 corner, std::string_view text, int fontSize, Color color);

    /// Draws those that were shown in this frame.
    static void Draw(Batcher& batcher);
};

}  // namespace engine
