#pragma once

#include <string>

#include "engine/core/Math.h"

namespace engine {

/// What a text input needs of the desktop. Without a window it does nothing, and the clipboard is the program's own.
class Keyboard {
public:
    /// Lets typed text reach `Input`. An input method shows its choices beside `field`, in the virtual screen's pixels.
    static void StartTextInput(const Rect& field);
    static void StopTextInput();

    static std::string clipboard();
    static void SetClipboard(const std::string& text);
};

}  // namespace engine
