/*
 * Draws glyphs on demand into one shared page and remembers where each picture lies. On a miss,
 * Find has Draw rasterise the glyph into a reused buffer, take room on a shelf and write the
 * distance field there. When Find gives null, the caller turns the page and asks again for all its
 * glyphs, since earlier pictures refer to the old page.
 */
#include "engine/text/GlyphAtlas.h"

#include "engine/core/Lasting.h"
#include "engine/text/Font.h"

namespace engine {
namespace {

constexpr float kBoldWeight = 0.03f;

/// Room for some 800 Chinese characters from the start: growing a page in the middle of a game would cost a frame.
constexpr int kPageSide = 2048;
/// Shelves come in few heights, so that glyphs of like size share one.
constexpr int kShelfStep = 8;

}  // namespace

GlyphAtlas& GlyphAtlas::Instance() {
    return Lasting<GlyphAtlas>();
}

std::shared_ptr<GlyphPage> GlyphAtlas::BlankPage() {
    return std::make_shared<GlyphPage>(kPageSide, kPageSide);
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
    const int spread = SpreadInTexels(fine);
    // Keeps the spread the same share of the font size: 10 texels give an em of 48, and 20 give
    // 96.
    const float em = std::round(static_cast<float>(spread) / kSpread);
    const float weight = glyph.face->extraWeight() + (bold ? kBoldWeight : 0);
    glyph.face->Rasterise(glyph.index, static_cast<int>(em), weight, spread, coverage_);
    const int width = coverage_.width;
    const int height = coverage_.height;
    // An empty picture, not nullopt: a glyph larger than the page would not fit on a blank one
    // either.
    if (width == 0 || std::max(width, height) > kPageSide) return GlyphPicture();

    Shelf* shelf = ShelfFor(width, height);
    if (!shelf) return std::nullopt;
    page_->Write(shelf->x, shelf->y, width, height, field_.Compute(coverage_, spread));
    GlyphPicture picture{.bounds = {Vector2(coverage_.left, coverage_.top - height) / em, Vector2(width, height) / em},
                         .texels = {{shelf->x, shelf->y + height}, {width, -height}}};
    shelf->x += width;
    return picture;
}

GlyphAtlas::Shelf* GlyphAtlas::ShelfFor(int width, int height) {
    // Rounds up to a multiple of 8, so heights 41 to 48 share a shelf.
    height = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : shelves_) {
        if (shelf.height == height && shelf.x + width <= kPageSide) return &shelf;
    }
    const int y = shelves_.empty() ? 0 : shelves_.back().y + shelves_.back().height;
    if (y + height > kPageSide) return nullptr;
    // The pointer holds until another shelf is added, so Draw uses it at once.
    return &shelves_.emplace_back(Shelf{.y = y, .height = height});
}

}  // namespace engine
