#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace engine {

/// The game's window on the desktop. It shows the virtual screen, whose size must be settled before it opens.
class Window {
public:
    struct Options {
        std::string title;
        /// The path of a picture, as for `Sprite::Load`.
        std::string icon;
        /// Without it, the window takes the virtual screen's shape and most of the display's height. A size larger
        /// than the display is scaled down to fit, and a line on standard error says so.
        std::optional<glm::ivec2> size;
    };

    /// Throws `std::runtime_error`, with a line for the user, if there is no display or it cannot be drawn on.
    /// The pictures of what the scene shows at that moment are drawn first.
    explicit Window(const Options& options);
    ~Window();

    /// Hands what the player has done to `Input`; closing asks the application to quit.
    /// Minimising pauses the application, and the call then sleeps until the window is back or closed.
    /// Returns whether it has slept, so that the caller need not count that time as a frame.
    bool PumpEvents();
    /// Draws the game and shows it, in step with the display where the driver can. Returns the number of draw calls.
    int Present();
    /// Frames a second of the display that it is on.
    int refreshRate() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace engine
