#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/Batcher.h"
#include "engine/render/GlyphPage.h"
#include "engine/render/gpu/GpuTexture.h"
#include "engine/render/pictures/Rasterizer.h"

namespace engine {

/// Keeps on the graphics card what frames draw with: the atlas, textures of their own, and glyph pages.
///
/// The atlas's first sheet is made at once. Each other one is made when a frame first draws from it, and let go once
/// no frame has for a while, as a software rasteriser holds a texture's memory whole for as long as it lives. One that
/// is needed again is likely to be needed often, and is kept while it is the one made last: a player who goes back and
/// forth to one window finds it at once, and one who opens many windows again keeps no more than one idle sheet.
class TextureStore {
public:
    /// Whether pictures are made before a frame needs them, so that it need not wait.
    enum class Loading { OnDemand, Ahead };

    /// A sheet that no frame draws from is let go after this many frames.
    static constexpr int kIdleFrames = 120;

    /// Lays the atlas out anew with `scale` texels a pixel, and starts drawing `first` before all other pictures.
    /// It needs no graphics context, so that drawing can begin while one is made.
    TextureStore(float scale, Loading loading, std::span<const Batcher::SheetPicture> first = {});

    /// The scale that it was made for, which the atlas may lower to fit the graphics card.
    float scale() const { return scale_; }

    /// Waits for the atlas pictures named, on their sheets, takes in a few others that are ready, and drops textures
    /// and sheets that nobody draws with.
    void Prepare(std::span<const Batcher::SheetPicture> atlasPictures);

    /// An empty texture stands for the atlas's sheet.
    void BindPicture(const Texture& own, bool repeats, int sheet = 0);
    void BindGlyphs(GlyphPage& page);

private:
    struct Sheet {
        std::optional<GpuTexture> texture;
        /// By picture.
        std::vector<bool> stored;
        /// Frames since one last drew from it.
        int idle = 0;
        /// Times made since the atlas was laid out.
        int made = 0;
    };

    /// Lays the atlas out for sheets of at most `maxSide` texels a side, and starts drawing.
    void Arrange(int maxSide, std::span<const Batcher::SheetPicture> first);
    /// When a frame first draws from it, as it needs the graphics context, and again after it was let go.
    void MakeSheet(int sheet);
    static std::vector<int> PicturesOn(int sheet);
    /// Stores a picture on every sheet that holds it and is there. Returns the number of texels of the largest level.
    std::size_t Store(Rasterizer::Result picture);

    float scale_;
    Loading loading_;
    std::vector<Sheet> sheets_;
    /// The sheet made last, which is kept once it has been made again.
    int lastMade_ = 0;
    /// Whether the sheets have been fitted to what the graphics card allows.
    bool fitted_ = false;
    std::optional<Rasterizer> rasterizer_;
    std::map<std::weak_ptr<TextureData>, GpuTexture, std::owner_less<>> own_;
    struct GlyphTexture {
        std::optional<GpuTexture> texture;
        /// Its rows, from the page's top.
        int height = 0;
    };

    std::map<int, GlyphTexture> glyphPages_;
};

}  // namespace engine
