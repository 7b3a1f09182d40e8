#pragma once

#include <memory>
#include <string>

#include <SDL.h>

#include "engine/core/Math.h"

namespace engine {

/// Keeps SDL's video system running.
class VideoSystem {
public:
    enum class Output { Display, Offscreen };

    /// Throws if there is no such output.
    explicit VideoSystem(Output output);
    ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    VideoSystem(const VideoSystem&) = delete;
    VideoSystem& operator=(const VideoSystem&) = delete;
};

/// An SDL window whose OpenGL ES 3 context is current.
class GlWindow {
public:
    /// Throws if either cannot be made.
    GlWindow(const std::string& title, glm::ivec2 size, Uint32 flags);

    SDL_Window* get() const { return window_.get(); }

private:
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window_{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context_{nullptr, SDL_GL_DeleteContext};
};

/// In the units of its mouse events, which on a dense display are not pixels.
Vector2 WindowSize(SDL_Window* window);

}  // namespace engine
