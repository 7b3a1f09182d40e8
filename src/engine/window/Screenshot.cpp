/*
 * Draws the game into a renderbuffer in a hidden window's context and reads the pixels back as a
 * picture. The first shot builds one `OffscreenTarget`, which later shots share, so an unchanged
 * size reuses both its storage and its pixels. Painting must come before reading, since
 * `ReadPixels` takes whatever the framebuffer holds.
 */
#include "engine/window/Screenshot.h"

#include <stdexcept>

#include <SDL_image.h>

#include "engine/core/Lasting.h"
#include "engine/render/gpu/Painter.h"
#include "engine/window/GlWindow.h"
#include "engine/window/Letterbox.h"

namespace engine {
namespace {

/// A graphics context that draws into memory. It lasts as long as the program.
class OffscreenTarget {
public:
    // The members are built before this body runs, so the window's context is already current.
    // Both buffers are left bound, which `Paint` and `ReadPixels` rely on; the storage gets its
    // size in `Paint`.
    OffscreenTarget() {
        GLuint framebuffer = 0, storage = 0;
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glGenRenderbuffers(1, &storage);
        glBindRenderbuffer(GL_RENDERBUFFER, storage);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, storage);
        painter_.SetKeepsPixels(true);
    }

    /// Lays the picture beneath out as a window's pixels are, or as its own.
    int Paint(glm::ivec2 size, bool asAWindow) {
        painter_.SetStorage(asAWindow ? windowStorage_ : Painter::Storage{});
        // Kept while the size is, so that a shot draws only what has changed since the last.
        if (size != size_) {
            // Cleared first, so that if this throws, the next shot allocates again even at the
            // previous size.
            size_ = {};
            glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
            if (glGetError() != GL_NO_ERROR || glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
                throw std::runtime_error("the graphics driver cannot draw a picture of this size");
            }
            size_ = size;
            // New storage has undefined contents, so nothing painted earlier can be built upon.
            painter_.ForgetPixels();
        }
        return painter_.Paint(Letterbox(size));
    }
    std::size_t layerBytes() const { return painter_.layerBytes(); }
    float beneathRedrawn() const { return painter_.beneathRedrawn(); }

private:
    glm::ivec2 size_{0};
    // The order of these members matters: the window needs the video system running, and the
    // painter needs the window. They are destroyed in reverse.
    VideoSystem video_{VideoSystem::Output::Offscreen};
    GlWindow window_{"", {1, 1}, SDL_WINDOW_HIDDEN};
    Painter painter_{Painter::Loading::OnDemand, nullptr, CompiledApart(window_)};
    /// Asked of the context once.
    Painter::Storage windowStorage_ = Painter::Storage::OfWindow();
};

Bitmap ReadPixels(glm::ivec2 size) {
    Bitmap picture = Bitmap::Filled(size.x, size.y, {});
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    const auto row = [&](std::ptrdiff_t y) { return picture.pixels.begin() + y * size.x; };
    // OpenGL gives the bottom row first, so rows are swapped in pairs: of 5, 0 with 4 and 1 with
    // 3, while the middle one stays.
    for (int y = 0; y < size.y / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(size.y - 1 - y));
    return picture;
}

}  // namespace

Screenshot Screenshot::Take(glm::ivec2 size) {
    return Take(size, false);
}

Screenshot Screenshot::TakeLaidOutAsAWindow(glm::ivec2 size) {
    return Take(size, true);
}

Screenshot Screenshot::Take(glm::ivec2 size, bool asAWindow) {
    OffscreenTarget& target = Lasting<OffscreenTarget>();
    const int drawCalls = target.Paint(size, asAWindow);
    return {ReadPixels(size), drawCalls, target.layerBytes(), target.beneathRedrawn()};
}

void Screenshot::Save(const std::filesystem::path& file) const {
    if (IMG_SavePNG(picture.AsSurface().get(), file.c_str()) != 0) {
        throw std::runtime_error("cannot write " + file.string() + " (" + SDL_GetError() + ")");
    }
}

}  // namespace engine
