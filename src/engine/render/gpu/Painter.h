#pragma once

#include <array>
#include <memory>
#include <span>

#include "engine/render/Damage.h"
#include "engine/render/gpu/Program.h"
#include "engine/render/gpu/TextureStore.h"

namespace engine {

class Batcher;

/// Draws the game into the bound framebuffer. One lives at a time, inside the life of its graphics context.
class Painter {
public:
    using Loading = TextureStore::Loading;

    /// `pictures` may have been started before the graphics context, with `StartPictures`.
    explicit Painter(Loading loading, std::unique_ptr<TextureStore> pictures = nullptr);

    /// Starts drawing the pictures for a virtual screen that is shown `zoom` times its size, `first` before the
    /// others. It needs no graphics context.
    static std::unique_ptr<TextureStore> StartPictures(float zoom, Loading loading,
                                                       std::span<const Batcher::SheetPicture> first);
    /// Gets the pictures ready for a virtual screen that is shown `zoom` times its size. `Paint` does so by itself.
    void FitPictures(float zoom);
    /// Tells whether the framebuffer keeps what was drawn into it from one frame to the next, as a window whose
    /// buffers are preserved when it is shown does. Then only what has changed is drawn; without, all of it.
    void SetKeepsPixels(bool keeps) { keepsPixels_ = keeps; }
    /// Tells that the framebuffer has lost what it kept, as when it is made anew for another size.
    void ForgetPixels() { damage_.Forget(); }
    /// Fills `viewport` with the virtual screen, and the bars beside it with the main camera's background colour, or
    /// black with no camera. Returns the number of draw calls: none when nothing has changed.
    int Paint(const Rect& viewport);

private:
    /// The vertex array and its two buffers, bound for as long as they live.
    struct Buffers {
        Buffers();
        ~Buffers();
        Buffers(const Buffers&) = delete;
        Buffers& operator=(const Buffers&) = delete;

        GLuint array = 0;
        std::array<GLuint, 2> ids{};
    };

    /// Draws the damage's runs. Returns the number of draw calls.
    int Draw(const Batcher& batcher);

    Loading loading_;
    Buffers buffers_;
    Program program_;
    Damage damage_;
    bool keepsPixels_ = false;
    /// Counts the atlases laid out, for what the framebuffer keeps was drawn from one.
    int atlases_ = 0;
    /// Stands in where a batch has no glyphs.
    GlyphPage blank_{1, 1};
    std::unique_ptr<TextureStore> textures_;
};

}  // namespace engine
