#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

/// A one-channel sheet of signed-distance glyphs: 128 on a glyph's edge, more inside. It starts blank.
/// Glyphs are addressed in texels from the top left corner, so growing moves none. It must outlive the frames that
/// draw it. Texts on one page share a draw call.
class GlyphPage {
public:
    /// The rows from `first` up to, but without, `last`.
    struct Rows {
        int first = 0, last = 0;
    };

    GlyphPage(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    /// Adds blank rows at the bottom.
    void Grow(int height);
    /// Copies a block, top row first and without gaps, to (x, y). It must lie inside the page.
    void Write(int x, int y, int width, int height, std::span<const std::uint8_t> texels);

    std::span<const std::uint8_t> texels() const { return texels_; }
    /// Tells pages apart, also when a new one lies where an old one did.
    int id() const { return id_; }
    /// The rows written since the last call.
    Rows TakeChanges();

private:
    int id_;
    int width_;
    int height_;
    std::vector<std::uint8_t> texels_;
    Rows changed_;
};

}  // namespace engine
