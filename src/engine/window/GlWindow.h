#pragma once

#include <functional>
#include <memory>
#include <string>

#include <SDL.h>

#include "engine/core/Math.h"

namespace engine {

class Program;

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
    /// Runs `work` in a graphics context of its own, which shares the window's objects, and lets it go after: what the
    /// driver keeps for a context while it lives, such as all that it took to compile shaders, goes with it. In the
    /// window's own context where the driver cannot share.
    void Apart(const std::function<void()>& work);

private:
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window_{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context_{nullptr, SDL_GL_DeleteContext};
};

/// The painter's shaders, compiled apart from the window's context (`GlWindow::Apart`): the driver keeps all that it
/// took to compile them for as long as the context that did, in the one that draws several megabytes to the end.
std::unique_ptr<Program> CompiledApart(GlWindow& window);

/// In the units of its mouse events, which on a dense display are not pixels.
Vector2 WindowSize(SDL_Window* window);

}  // namespace engine
