#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/GlyphPage.h"
#include "engine/render/gpu/GpuTexture.h"
#include "engine/render/pictures/Rasterizer.h"

namespace engine {

/// Keeps on the graphics card what frames draw with: the atlas, textures of their own, and glyph pages.
class TextureStore {
public:
    /// Whether pictures are made before a frame needs them, so that it need not wait.
    enum class Loading { OnDemand, Ahead };

    /// Lays the atlas out anew with `scale` texels a pixel, and starts drawing `first` before all other pictures.
    /// It needs no graphics context, so that drawing can begin while one is made.
    TextureStore(float scale, Loading loading, std::span<const int> first = {});

    /// The scale that it was made for, which the atlas may lower to fit the graphics card.
    float scale() const { return scale_; }

    /// Waits for the atlas pictures named, takes in a few others that are ready, and drops textures nobody holds.
    void Prepare(std::span<const int> atlasPictures);

    /// An empty texture stands for the atlas.
    void BindPicture(const Texture& own, bool repeats);
    void BindGlyphs(GlyphPage& page);

private:
    /// Lays the atlas out for a sheet of at most `maxSide` texels a side, and starts drawing.
    void Arrange(int maxSide, std::span<const int> first);
    /// On first use, as it needs the graphics context.
    void MakeSheet();
    /// Returns the number of texels of the largest level.
    std::size_t Store(const Rasterizer::Result& picture);

    float scale_;
    Loading loading_;
    std::optional<GpuTexture> sheet_;
    std::optional<Rasterizer> rasterizer_;
    std::vector<bool> stored_;
    std::map<std::weak_ptr<TextureData>, GpuTexture, std::owner_less<>> own_;
    struct GlyphTexture {
        std::optional<GpuTexture> texture;
        /// Its rows, from the page's top.
        int height = 0;
    };

    std::map<int, GlyphTexture> glyphPages_;
};

}  // namespace engine
