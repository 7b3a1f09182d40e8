/*
 * Copies glyph blocks into a page of bytes and keeps account of the rows touched, so that a reader
 * can fetch just what changed since it last asked.
 */
#include "engine/render/GlyphPage.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace engine {
namespace {
int lastId = 0;
}

GlyphPage::GlyphPage(int width, int height)
    : id_(++lastId),
      width_(width),
      height_(height),
      texels_(static_cast<std::uint8_t*>(std::calloc(height, width)), std::free) {
    if (!texels_) throw std::bad_alloc();
}

void GlyphPage::Write(int x, int y, int width, int height, std::span<const std::uint8_t> texels) {
    if (x < 0 || y < 0 || x + width > width_ || y + height > height_ || std::ssize(texels) < width * height) {
        throw std::out_of_range("A glyph does not fit its page");
    }
    for (int row = 0; row < height; ++row) {
        std::copy_n(texels.begin() + row * width, width, texels_.get() + (y + row) * width_ + x);
    }
    usedHeight_ = std::max(usedHeight_, y + height);
    ++revision_;
    // An empty range is {0, 0}, whose 0 must not enter the minimum. Writing rows 40 to 60 gives
    // {40, 60}; rows 10 to 20 after that give {10, 60}.
    const bool first = changed_.first == changed_.last;
    changed_ = {first ? y : std::min(changed_.first, y), std::max(changed_.last, y + height)};
}

GlyphPage::Rows GlyphPage::TakeChanges() {
    return std::exchange(changed_, {});
}

}  // namespace engine
