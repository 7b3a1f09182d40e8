#include "engine/render/GlyphPage.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace engine {
namespace {
int lastId = 0;
}

GlyphPage::GlyphPage(int width, int height)
    : id_(++lastId), width_(width), height_(height), texels_(static_cast<std::size_t>(width) * height) {}

void GlyphPage::Grow(int height) {
    height_ = std::max(height_, height);
    texels_.resize(static_cast<std::size_t>(width_) * height_);
}

void GlyphPage::Write(int x, int y, int width, int height, std::span<const std::uint8_t> texels) {
    if (x < 0 || y < 0 || x + width > width_ || y + height > height_ || std::ssize(texels) < width * height) {
        throw std::out_of_range("A glyph does not fit its page");
    }
    for (int row = 0; row < height; ++row) {
        std::copy_n(texels.begin() + row * width, width, texels_.begin() + (y + row) * width_ + x);
    }
    const bool first = changed_.first == changed_.last;
    changed_ = {first ? y : std::min(changed_.first, y), std::max(changed_.last, y + height)};
}

GlyphPage::Rows GlyphPage::TakeChanges() {
    return std::exchange(changed_, {});
}

}  // namespace engine
