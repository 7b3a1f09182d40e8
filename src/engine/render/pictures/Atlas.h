#pragma once

#include <bit>
#include <cstdint>
#include <filesystem>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/render/pictures/TextureData.h"

namespace engine {

/// The shipped pictures, and where each lies on the sheets that hold them. Laying out needs only their sizes.
///
/// A sheet is one texture, whose memory a software rasteriser holds whole for as long as it lives, so pictures are
/// kept on sheets by where they are shown: `picture-sheets.txt` beside the pictures' folder names, for a picture or a
/// folder of them, the sheets that hold it, the most particular line deciding, and `*` names the sheets of all others.
/// Sheets are numbered in the order that the file first names them; without the file there is one. The plain white lies
/// on every sheet, in its top left corner.
class Atlas {
public:
    /// Levels of the sheet's mipmap. Cells are aligned and padded so that no level mixes two pictures.
    static constexpr int kLevels = 4;
    static constexpr int kAlignment = 1 << (kLevels - 1);
    static constexpr int kMargin = kAlignment / 2;

    /// At most this many sheets.
    static constexpr int kMostSheets = 16;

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
        /// The same blocks that hold anything, in rectangles: each run of them in a row, joined to the same run in
        /// the row above. A picture that is mostly blank is drawn as these alone. And how many blocks they hold.
        struct Rectangle {
            int left, right, top, bottom;
        };
        std::vector<Rectangle> filled;
        std::size_t filledBlocks = 0;
        /// Of the same blocks, those that hide what lies beneath them: all their texels and those of the eight around
        /// them are fully opaque at the largest level, and so at every level and through any filtering. Empty until
        /// the picture has been drawn.
        std::vector<char> opaque;
        /// Of the largest level, in squares of `kSquare` texels a side from the top left, those in which any texel
        /// holds anything; and of the blocks, those that hold such a square. No smaller level holds anything where
        /// the largest does not: each of its texels is the rounded mean of four. Empty until the picture has been
        /// drawn.
        static constexpr int kSquare = 2;
        std::vector<bool> squares;
        std::vector<char> held;

        /// Whether any texel from `first` to `last`, from the cell's top left, holds anything at the largest level:
        /// true while that is not known. Those beyond the cell are never sampled.
        bool HoldsAnything(glm::ivec2 first, glm::ivec2 last) const;

        /// For a square picture that is much of it round, such as rays or a glow, the kinds of each texel of the
        /// largest level: `kMost` where the texel lies, in every
        /// channel, within `kRoundStep` of what the texels near the most of its ring hold, and `kLeast` where within
        /// it of those near the least. The rings lie about the picture's middle, or about a point half a texel off it
        /// where a fall has been rasterised about that. A turn about the middle by no more than `kMostTurn` that takes
        /// texels only to others of their own kind leaves what they show within a few steps: between the rays of a
        /// turning fan, but not on their edges. Empty for all other pictures, and until it has been found
        /// (`Rasterizer::Rounds`).
        static constexpr int kRoundStep = 2;
        static constexpr float kMostTurn = 0.2f;
        static constexpr std::uint8_t kMost = 1, kLeast = 2;
        struct Round {
            /// Two bits a texel, four to a byte, row by row from the cell's top left.
            std::vector<std::uint8_t> texels;
            /// A byte for each block of `kBlock` texels a side: the kinds that all its texels are of.
            static constexpr int kBlock = 4;
            std::vector<std::uint8_t> blocks;
            bool empty() const { return texels.empty(); }
        };
        Round round;
        /// The picture's middle, in texels from the cell's top left.
        Vector2 middle{0};

        /// The kinds of `round` that all texels of a row, from `first` to `last`, are of: none if any lies beyond
        /// the cell.
        std::uint8_t RoundKinds(int row, int first, int last) const;
        /// Those of one texel: none beyond the cell.
        std::uint8_t RoundKind(glm::ivec2 texel) const {
            const glm::ivec2 texels = size * kAlignment;
            if (round.empty() || texel.x < 0 || texel.y < 0 || texel.x >= texels.x || texel.y >= texels.y) return 0;
            const auto at = static_cast<std::size_t>(texel.y) * texels.x + texel.x;
            return (round.texels[at / 4] >> (at % 4 * 2)) & (kMost | kLeast);
        }
        /// Kinds that all texels from `first` to `last` are of, told by the blocks that hold them: maybe fewer.
        std::uint8_t RoundKindsAround(glm::ivec2 first, glm::ivec2 last) const;
    };

    /// Reads the sizes of everything under `assets/pictures` on first use.
    static Atlas& Instance();
    Atlas();

    /// By path below the folder, without extension.
    const std::map<std::string, Texture, std::less<>>& byPath() const { return byPath_; }
    /// By `TextureData::index`.
    std::span<const Texture> pictures() const { return pictures_; }
    const Texture& white() const { return pictures_.front(); }

    int sheetCount() const { return std::max(static_cast<int>(std::ssize(sheetNames_)), 1); }
    /// Those that the sheets file named, if there was one.
    std::span<const std::string> sheetNames() const { return sheetNames_; }
    bool OnSheet(int index, int sheet) const { return (homes_[index] >> sheet & 1u) != 0; }
    /// The first sheet that holds the picture.
    int HomeSheet(int index) const { return std::countr_zero(homes_[index]); }

    /// Lays the sheets out with `scale` texels a pixel, or with fewer if a side of one would exceed `maxSide`.
    void Arrange(float scale, int maxSide);
    float scale() const { return scale_; }
    glm::ivec2 size(int sheet = 0) const { return sizes_[sheet]; }
    /// On a sheet that holds the picture; a picture's cell has the same size on each. The white's coordinates on its
    /// home sheet also fall within the white on every other.
    const Cell& cell(int index, int sheet) const { return cells_[sheet][index]; }
    const Cell& cell(int index) const { return cell(index, HomeSheet(index)); }
    const Coverage& coverage(int index) const { return coverage_[index]; }
    /// All that `Coverage` tells of a picture of `size` texels, from its levels as drawn, but `round`. Any thread may
    /// call it, so that the one that draws need not go through every texel of the pictures that it takes in.
    static Coverage Covering(std::span<const Bitmap, kLevels> levels, glm::ivec2 size);
    /// From `Covering`, for this layout. A `round` already found for the picture is kept.
    void SetCoverage(int index, Coverage coverage);

    /// Whether `Roundness` may find anything in a picture of `size` texels: not unless it is square and large.
    static bool MayBeRound(glm::ivec2 size);
    /// `Coverage::round` for a picture of `size` texels, in a cell of `cell`, from its largest level as drawn: empty
    /// unless it is square and a quarter or more of what it holds is round. Any thread may call it.
    static Coverage::Round Roundness(const Bitmap& largest, glm::ivec2 size, glm::ivec2 cell);
    /// From `Roundness`, for this layout.
    void SetRoundness(int index, Coverage::Round round);

private:
    /// The middle of a picture of `size` texels, from its cell's top left.
    static Vector2 Middle(glm::ivec2 size);
    void Add(std::shared_ptr<TextureData> picture);
    /// Reads the sheets file, once the pictures are known.
    void ReadSheets(const std::filesystem::path& file);
    void Pack();
    void Pack(int sheet);

    std::map<std::string, Texture, std::less<>> byPath_;
    std::vector<Texture> pictures_;
    std::vector<std::string> sheetNames_;
    /// For each picture, a bit for each sheet that holds it.
    std::vector<unsigned> homes_;
    std::vector<std::vector<Cell>> cells_;
    std::vector<glm::ivec2> sizes_;
    std::vector<Coverage> coverage_;
    float scale_ = 1;
};

}  // namespace engine
