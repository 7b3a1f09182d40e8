#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/render/pictures/TextureData.h"

namespace engine {

/// The shipped pictures, and where each lies on the one sheet that they share. Laying out needs only their sizes.
class Atlas {
public:
    /// Levels of the sheet's mipmap. Cells are aligned and padded so that no level mixes two pictures.
    static constexpr int kLevels = 4;
    static constexpr int kAlignment = 1 << (kLevels - 1);
    static constexpr int kMargin = kAlignment / 2;

    /// In texels from the sheet's top left, the margin included.
    struct Cell {
        glm::ivec2 corner, size;
        /// The picture itself in the sheet's texture coordinates. Its height is negative: rows are stored top first.
        Rect uv;
    };

    /// Which blocks of a picture's cell hold anything, a block for each texel of the smallest level, from the top left:
    /// no filtering of any level reaches a blank block's middle from the nearest one that is not blank. Empty until the
    /// picture has been drawn.
    struct Coverage {
        glm::ivec2 size{0};
        std::vector<char> blocks;
        /// Of the same blocks, those that hide what lies beneath them: all their texels and those of the eight around
        /// them are fully opaque at the largest level, and so at every level and through any filtering. Empty until
        /// the picture has been drawn.
        std::vector<char> opaque;
    };

    /// Reads the sizes of everything under `assets/pictures` on first use.
    static Atlas& Instance();
    Atlas();

    /// By path below the folder, without extension.
    const std::map<std::string, Texture, std::less<>>& byPath() const { return byPath_; }
    /// By `TextureData::index`.
    std::span<const Texture> pictures() const { return pictures_; }
    const Texture& white() const { return pictures_.front(); }

    /// Lays the sheet out with `scale` texels a pixel, or with fewer if a side would exceed `maxSide`.
    void Arrange(float scale, int maxSide);
    float scale() const { return scale_; }
    glm::ivec2 size() const { return size_; }
    const Cell& cell(int index) const { return cells_[index]; }
    const Coverage& coverage(int index) const { return coverage_[index]; }
    /// From the smallest level of the picture as drawn for this layout.
    void SetCoverage(int index, const Bitmap& smallest);
    /// From the largest level of the picture as drawn for this layout, after `SetCoverage`.
    void SetOpacity(int index, const Bitmap& largest);

private:
    void Add(std::shared_ptr<TextureData> picture);
    void Pack();

    std::map<std::string, Texture, std::less<>> byPath_;
    std::vector<Texture> pictures_;
    std::vector<Cell> cells_;
    std::vector<Coverage> coverage_;
    float scale_ = 1;
    glm::ivec2 size_;
};

}  // namespace engine
