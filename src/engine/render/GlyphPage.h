#pragma once

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>

namespace engine {

/// A one-channel sheet of signed-distance glyphs: 128 on a glyph's edge, more inside. It starts blank.
/// Glyphs are addressed in texels from the top left corner. It must outlive the frames that draw it.
/// Texts on one page share a draw call.
class GlyphPage {
public:
    /// The rows from `first` up to, but without, `last`.
    struct Rows {
        int first = 0, last = 0;
    };

    GlyphPage(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    /// Copies a block, top row first and without gaps, to (x, y). It must lie inside the page.
    void Write(int x, int y, int width, int height, std::span<const std::uint8_t> texels);

    std::span<const std::uint8_t> texels() const { return {texels_.get(), static_cast<std::size_t>(width_) * height_}; }
    /// Tells pages apart, also when a new one lies where an old one did.
    int id() const { return id_; }
    /// The rows written since the last call.
    Rows TakeChanges();
    /// Rises with every `Write`.
    std::uint64_t revision() const { return revision_; }
    /// All rows from this one on are blank.
    int usedHeight() const { return usedHeight_; }

private:
    int id_;
    int width_;
    int height_;
    int usedHeight_ = 0;
    std::uint64_t revision_ = 0;
    /// From `calloc`, whose blank memory costs neither time nor room until it is touched.
    std::unique_ptr<std::uint8_t[], decltype(&std::free)> texels_;
    Rows changed_;
};

}  // namespace engine
