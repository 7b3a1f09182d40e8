#include "engine/window/Window.h"

#include <future>

#include <EGL/egl.h>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/render/Batcher.h"
#include "engine/render/Drawing.h"
#include "engine/render/gpu/Painter.h"
#include "engine/window/Accelerometer.h"
#include "engine/window/EventFeed.h"
#include "engine/window/GlWindow.h"
#include "engine/window/Letterbox.h"

namespace engine {
namespace {

constexpr glm::ivec2 kLeastSize{135, 240};
constexpr float kIconSide = 128;
constexpr int kUsualRefreshRate = 60;
/// A minimised game looks for events this often. SDL's own wait may look a thousand times a second.
constexpr int kSleepMilliseconds = 100;

glm::ivec2 SizeThatFitsDisplay(std::optional<glm::ivec2> asked) {
    SDL_Rect usable{0, 0, Screen::width(), Screen::height()};
    SDL_GetDisplayUsableBounds(0, &usable);
    const OpeningSize opening = SizeToOpen(asked, {usable.w, usable.h});
    if (opening.shrunk) {
        Log::TellUser(
            fmt::format("A window of {}x{} does not fit on the display's {}x{}: it opens at {}x{}, scaled down",
                        asked->x, asked->y, usable.w, usable.h, opening.size.x, opening.size.y));
    }
    return opening.size;
}

/// Drawn on a thread of its own, while the graphics driver starts.
std::future<Bitmap> DrawIcon(const std::string& path) {
    const Texture icon = path.empty() ? Texture() : Texture::Load(path);
    if (!icon) return {};
    return std::async(std::launch::async, [icon] { return icon.data()->Rasterize(kIconSide / icon.size().x); });
}

/// Asks that what is drawn stay in the window's buffer once it is shown, so that a frame need draw only what changed.
bool KeepPixels() {
    const EGLDisplay display = eglGetCurrentDisplay();
    const EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
    if (display == EGL_NO_DISPLAY || surface == EGL_NO_SURFACE) return false;
    EGLint behaviour = EGL_BUFFER_DESTROYED;
    return eglSurfaceAttrib(display, surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED) == EGL_TRUE &&
           eglQuerySurface(display, surface, EGL_SWAP_BEHAVIOR, &behaviour) == EGL_TRUE &&
           behaviour == EGL_BUFFER_PRESERVED;
}

Rect Viewport(SDL_Window* window) {
    glm::ivec2 pixels;
    SDL_GL_GetDrawableSize(window, &pixels.x, &pixels.y);
    return Letterbox(pixels);
}

}  // namespace

struct Window::Parts {
    explicit Parts(const Options& options)
        : icon(DrawIcon(options.icon)),
          size(SizeThatFitsDisplay(options.size)),
          // The graphics driver takes long to start: what the screen shows now is drawn meanwhile.
          pictures(Painter::StartPictures(Letterbox(size).size.x / Screen::size().x, kLoading,
                                          Drawing::Gather().atlasPictures())),
          window(options.title, size, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
          painter(kLoading, std::move(pictures), CompiledApart(window)) {}

    static constexpr Painter::Loading kLoading = Painter::Loading::Ahead;
    VideoSystem video{VideoSystem::Output::Display};
    std::future<Bitmap> icon;
    glm::ivec2 size;
    std::unique_ptr<TextureStore> pictures;
    GlWindow window;
    Painter painter;
    EventFeed feed;
    Accelerometer accelerometer;
    /// Those of the window's buffer, as last drawn.
    glm::ivec2 pixels{0};
};

Window::Window(const Options& options) : parts_(std::make_unique<Parts>(options)) {
    SDL_Window* window = parts_->window.get();
    // Where the display gives more pixels than asked for.
    parts_->painter.FitPictures(Viewport(window).size.x / Screen::size().x);
    parts_->painter.SetKeepsPixels(KeepPixels());
    parts_->painter.SetStorage(Painter::Storage::OfWindow());
    SDL_SetWindowMinimumSize(window, kLeastSize.x, kLeastSize.y);
    if (parts_->icon.valid()) SDL_SetWindowIcon(window, parts_->icon.get().AsSurface().get());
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
    glm::ivec2 pixels;
    SDL_GL_GetDrawableSize(parts_->window.get(), &pixels.x, &pixels.y);
    // Its buffers are made anew.
    if (pixels != parts_->pixels) parts_->painter.ForgetPixels();
    parts_->pixels = pixels;
    const int drawCalls = parts_->painter.Paint(Letterbox(pixels));
    SDL_GL_SwapWindow(parts_->window.get());
    return drawCalls;
}

int Window::refreshRate() const {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(parts_->window.get()), &mode);
    return mode.refresh_rate > 0 ? mode.refresh_rate : kUsualRefreshRate;
}

}  // namespace engine
