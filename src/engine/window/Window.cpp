#include "engine/window/Window.h"

#include "engine/core/Application.h"
#include "engine/render/gpu/Painter.h"
#include "engine/window/Accelerometer.h"
#include "engine/window/EventFeed.h"
#include "engine/window/GlWindow.h"
#include "engine/window/Letterbox.h"

namespace engine {
namespace {

/// Leaves room for the title bar.
constexpr float kShareOfDisplay = 0.92f;
constexpr glm::ivec2 kLeastSize{135, 240};
constexpr float kIconSide = 128;
constexpr int kUsualRefreshRate = 60;
/// A minimised game looks for events this often. SDL's own wait may look a thousand times a second.
constexpr int kSleepMilliseconds = 100;

glm::ivec2 SizeThatFitsDisplay() {
    SDL_Rect usable{0, 0, Screen::width(), Screen::height()};
    SDL_GetDisplayUsableBounds(0, &usable);
    return Letterbox(Vector2(usable.w, usable.h) * kShareOfDisplay).size;
}

void SetIcon(SDL_Window* window, const Texture& icon) {
    if (!icon) return;
    const Bitmap bitmap = icon.data()->Rasterize(kIconSide / icon.size().x);
    SDL_SetWindowIcon(window, bitmap.AsSurface().get());
}

Rect Viewport(SDL_Window* window) {
    glm::ivec2 pixels;
    SDL_GL_GetDrawableSize(window, &pixels.x, &pixels.y);
    return Letterbox(pixels);
}

}  // namespace

struct Window::Parts {
    explicit Parts(const Options& options)
        : window(options.title, options.size ? *options.size : SizeThatFitsDisplay(),
                 SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI) {}

    VideoSystem video{VideoSystem::Output::Display};
    GlWindow window;
    Painter painter{Painter::Loading::Ahead};
    EventFeed feed;
    Accelerometer accelerometer;
};

Window::Window(const Options& options) : parts_(std::make_unique<Parts>(options)) {
    SDL_Window* window = parts_->window.get();
    // The pictures are drawn in the background while the caller builds its first scene.
    parts_->painter.FitPictures(Viewport(window).size.x / Screen::size().x);
    SDL_SetWindowMinimumSize(window, kLeastSize.x, kLeastSize.y);
    if (!options.icon.empty()) SetIcon(window, Texture::Load(options.icon));
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();
}

Window::~Window() = default;

bool Window::PumpEvents() {
    bool slept = false;
    while (true) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) parts_->feed.Take(event, WindowSize(parts_->window.get()));
        parts_->accelerometer.Read();
        if (!parts_->feed.minimised() || Application::quitRequested()) return slept;
        SDL_Delay(kSleepMilliseconds);
        slept = true;
    }
}

int Window::Present() {
    const int drawCalls = parts_->painter.Paint(Viewport(parts_->window.get()));
    SDL_GL_SwapWindow(parts_->window.get());
    return drawCalls;
}

int Window::refreshRate() const {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(parts_->window.get()), &mode);
    return mode.refresh_rate > 0 ? mode.refresh_rate : kUsualRefreshRate;
}

}  // namespace engine
