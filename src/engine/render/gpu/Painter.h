#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/Damage.h"
#include "engine/render/gpu/Program.h"
#include "engine/render/gpu/TextureStore.h"

namespace engine {

class Batcher;

/// Draws the game into the bound framebuffer. One lives at a time, inside the life of its graphics context.
class Painter {
public:
    using Loading = TextureStore::Loading;

    /// How the framebuffer that it draws into lays out its pixels in memory. The picture that it may keep of what
    /// lies beneath is laid out the same way, so that putting it down is a plain copy: a software rasteriser then
    /// copies memory, row by row, where a shader would compute each pixel. Any other layout is put down as well,
    /// only more slowly there.
    struct Storage {
        /// Rows from the top, as Mesa's drivers keep a window's; a framebuffer of one's own keeps them from the
        /// bottom.
        bool topRowFirst = false;
        /// Blue, green, red and alpha in each pixel, as a window's are on Mesa's drivers, or red first.
        bool blueFirst = false;
        /// As a window's are likely stored by this graphics context.
        static Storage OfWindow();
        bool operator==(const Storage&) const = default;
    };

    /// `pictures` may have been started before the graphics context, with `StartPictures`, and `program` compiled in
    /// another context of its share group; else it is compiled here.
    explicit Painter(Loading loading, std::unique_ptr<TextureStore> pictures = nullptr,
                     std::unique_ptr<Program> program = nullptr);

    /// Starts drawing the pictures for a virtual screen that is shown `zoom` times its size, `first` before the
    /// others. It needs no graphics context.
    static std::unique_ptr<TextureStore> StartPictures(float zoom, Loading loading,
                                                       std::span<const Batcher::SheetPicture> first);
    /// Gets the pictures ready for a virtual screen that is shown `zoom` times its size. `Paint` does so by itself.
    void FitPictures(float zoom);
    /// Tells whether the framebuffer keeps what was drawn into it from one frame to the next, as a window whose
    /// buffers are preserved when it is shown does. Then only what has changed is drawn; without, all of it.
    void SetKeepsPixels(bool keeps) { keepsPixels_ = keeps; }
    /// Tells how the framebuffer lays out its pixels: at first as one's own does, rows from the bottom, red first.
    void SetStorage(Storage storage);
    /// Tells that the framebuffer has lost what it kept, as when it is made anew for another size.
    void ForgetPixels() { damage_.Forget(); }
    /// Fills `viewport` with the virtual screen, and the bars beside it with the main camera's background colour, or
    /// black with no camera. Returns the number of draw calls: none when nothing has changed.
    int Paint(const Rect& viewport);
    /// What the picture of the items beneath those that change much takes on the graphics card: none while it is
    /// not kept.
    std::size_t layerBytes() const;
    /// The share of what that picture holds that the last frame drew anew, into it or, where it lags, into the
    /// framebuffer.
    float beneathRedrawn() const { return beneathRedrawn_; }

private:
    /// The vertex array and its two buffers, bound for as long as they live.
    struct Buffers {
        Buffers();
        ~Buffers();
        Buffers(const Buffers&) = delete;
        Buffers& operator=(const Buffers&) = delete;

        /// Writes the corners (0) or the indices (1).
        template <class T>
        void Upload(std::size_t which, std::span<const T> items);

        GLuint array = 0;
        std::array<GLuint, 2> ids{};
        std::array<GLsizeiptr, 2> capacities{};
    };

    /// Read a picture from its largest level alone, filtered smoothly, clamped at its edges or repeating: a software
    /// rasteriser that need not choose a level for each pixel spends much less on reading it.
    struct LargestLevel {
        LargestLevel();
        ~LargestLevel();
        LargestLevel(const LargestLevel&) = delete;
        LargestLevel& operator=(const LargestLevel&) = delete;

        /// Clamped, and repeating.
        std::array<GLuint, 2> samplers{};
    };

    /// A texture of the viewport's size, laid out as `storage` tells, and a framebuffer that draws into it: upside
    /// down where the rows are stored from the top.
    struct Layer {
        Layer(glm::ivec2 size, Storage storage);
        ~Layer();
        Layer(const Layer&) = delete;
        Layer& operator=(const Layer&) = delete;

        glm::ivec2 size;
        GLuint texture = 0, framebuffer = 0;
    };

    /// Draws the damage's runs into `viewport`, upside down or not. Returns the number of draw calls.
    int Draw(const Batcher& batcher, const Damage& damage, const Rect& viewport, bool upsideDown);
    /// Puts the picture beneath down where the damage copies it, into a viewport whose lower left lies at `origin`.
    void PutDownBeneath(const Damage& damage, glm::ivec2 origin) const;
    /// Decides from what this frame changed where the next one is split, if it is.
    void Split(Damage::Plan beneath, Damage::Plan plan, glm::ivec2 size);

    Loading loading_;
    Storage storage_;
    Buffers buffers_;
    std::unique_ptr<Program> program_;
    LargestLevel largest_;
    Damage damage_;
    bool keepsPixels_ = false;
    /// When an item that changes much every frame lies over others that change little, such as rays that turn over
    /// a page, the items before it are kept in a picture of their own, mended as they change, and put down beneath
    /// the others wherever those are drawn anew: they are not shaded again each frame. `split_` is the first item
    /// above, or 0 while there is no such picture.
    std::size_t split_ = 0;
    /// What the item at the split shows, by which it is found again in the next frame.
    int splitPicture_ = -1;
    std::optional<Layer> layer_;
    Damage beneath_;
    /// Tiles where the picture beneath lags behind what lies beneath: they are drawn anew each frame from the items,
    /// and never put down from it.
    std::vector<char> behind_;
    float beneathRedrawn_ = 0;
    /// Frames in a row in which a picture beneath would have paid, or, while there is one, did not.
    int frames_ = 0;
    /// Frames in a row in which the picture beneath would have been better split elsewhere.
    int moving_ = 0;
    /// Counts the atlases laid out, for what the framebuffer keeps was drawn from one.
    int atlases_ = 0;
    /// Stands in where a batch has no glyphs.
    GlyphPage blank_{1, 1};
    std::unique_ptr<TextureStore> textures_;
};

}  // namespace engine
