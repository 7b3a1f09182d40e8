#pragma once

#include "engine/core/Object.h"
#include "scenes/Floor.h"

namespace scenes {

/// The interface that every scene has: a canvas with layers that fill the screen, here from back to front.
struct Stage {
    Object& canvas;
    Object& belowWindows;
    /// Carries the `UIManager`. Each of its active children counts as an open window.
    Object& windows;
    /// For what flies from a window to the main screen.
    Object& aboveWindows;
    Object& toasts;
};

/// `buildWindows` fills the shelf of window templates.
Stage BuildStage(Object& root, void (*buildWindows)(Object& shelf));

}  // namespace scenes
