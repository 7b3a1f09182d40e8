#include "engine/text/GlyphAtlas.h"

#include "engine/core/Lasting.h"
#include "engine/text/Font.h"

namespace engine {
namespace {

constexpr int kPixelsPerEm = 48;
constexpr int kFinePixelsPerEm = 96;
constexpr float kBoldWeight = 0.03f;

constexpr int kPageWidth = 2048;
constexpr int kPageGrowth = 1024;
constexpr int kLargestPageHeight = 4096;
/// Shelves come in few heights, so that glyphs of like size share one.
constexpr int kShelfStep = 8;

}  // namespace

GlyphAtlas& GlyphAtlas::Instance() {
    return Lasting<GlyphAtlas>();
}

std::shared_ptr<GlyphPage> GlyphAtlas::BlankPage() {
    return std::make_shared<GlyphPage>(kPageWidth, kPageGrowth);
}

void GlyphAtlas::TurnPage() {
    page_ = BlankPage();
    pictures_.clear();
    shelves_.clear();
}

const GlyphPicture* GlyphAtlas::Find(const Glyph& glyph, bool bold, bool fine) {
    static constexpr GlyphPicture kBlank{};
    if (!glyph.face) return &kBlank;
    const Key key{glyph.face, glyph.index, bold, fine};
    if (const auto found = pictures_.find(key); found != pictures_.end()) return &found->second;
    const std::optional<GlyphPicture> picture = Draw(glyph, bold, fine);
    return picture ? &pictures_.emplace(key, *picture).first->second : nullptr;
}

std::optional<GlyphPicture> GlyphAtlas::Draw(const Glyph& glyph, bool bold, bool fine) {
    const int pixelsPerEm = fine ? kFinePixelsPerEm : kPixelsPerEm;
    const auto em = static_cast<float>(pixelsPerEm);
    const int spread = static_cast<int>(std::lround(kSpread * em));
    const float weight = glyph.face->extraWeight() + (bold ? kBoldWeight : 0);
    glyph.face->Rasterise(glyph.index, pixelsPerEm, weight, spread, coverage_);
    const int width = coverage_.width;
    const int height = coverage_.height;
    if (width == 0 || width > kPageWidth) return GlyphPicture();

    Shelf* shelf = ShelfFor(width, height);
    if (!shelf) return std::nullopt;
    page_->Write(shelf->x, shelf->y, width, height, field_.Compute(coverage_, spread));
    const GlyphPicture picture{
        .bounds = {Vector2(coverage_.left, coverage_.top - height) / em, Vector2(width, height) / em},
        .texels = {{shelf->x, shelf->y + height}, {width, -height}}};
    shelf->x += width;
    return picture;
}

GlyphAtlas::Shelf* GlyphAtlas::ShelfFor(int width, int height) {
    height = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : shelves_) {
        if (shelf.height == height && shelf.x + width <= kPageWidth) return &shelf;
    }
    const int y = shelves_.empty() ? 0 : shelves_.back().y + shelves_.back().height;
    if (y + height > kLargestPageHeight) return nullptr;
    while (y + height > page_->height()) page_->Grow(page_->height() + kPageGrowth);
    return &shelves_.emplace_back(Shelf{.y = y, .height = height});
}

}  // namespace engine
