#pragma once

#include <array>
#include <memory>
#include <span>

#include "engine/render/Damage.h"
#include "engine/render/gpu/GpuTexture.h"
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
    static std::unique_ptr<TextureStore> StartPictures(float zoom, Loading loading, std::span<const int> first);
    /// Gets the pictures ready for a virtual screen that is shown `zoom` times its size. `Paint` does so by itself.
    void FitPictures(float zoom);
    /// Fills `viewport` with the virtual screen, and the bars beside it with the main camera's background colour, or
    /// black with no camera. The last frame's picture is kept, and mended only where this one differs from it.
    /// Returns the number of draw calls of what the frame shows: none when nothing has changed. Beside them, one puts
    /// the kept picture down and, while mending, one marks out where.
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

    /// The last frame's picture, which each frame mends where it differs, and the framebuffer that draws into it.
    struct KeptPicture {
        explicit KeptPicture(glm::ivec2 size);
        ~KeptPicture();
        KeptPicture(const KeptPicture&) = delete;
        KeptPicture& operator=(const KeptPicture&) = delete;

        glm::ivec2 size;
        GLuint framebuffer = 0;
        /// Colour, and stencil.
        std::array<GLuint, 2> storages{};
    };

    int Submit(const Batcher& batcher, const Rect& viewport, const Color& background);
    /// Draws the damage's runs. Returns the number of draw calls.
    int Draw(const Batcher& batcher);

    Loading loading_;
    Buffers buffers_;
    Program program_;
    MaskProgram mask_;
    Damage damage_;
    std::optional<KeptPicture> kept_;
    /// Counts the atlases laid out, for the kept picture is of one.
    int atlases_ = 0;
    /// Stands in where a batch has no glyphs.
    GlyphPage blank_{1, 1};
    std::unique_ptr<TextureStore> textures_;
};

}  // namespace engine
