#include "engine/render/gpu/TextureStore.h"

#include <bit>

namespace engine {
namespace {

/// About a millisecond of copying.
constexpr std::size_t kAheadTexelsPerFrame = 256 * 1024;
/// Bounds the atlas's memory on very large displays.
constexpr int kMaxSheetSide = 8192;
/// A glyph page's texture grows by this many rows.
constexpr int kGlyphRowsStep = 128;

}  // namespace

TextureStore::TextureStore(float scale, Loading loading, std::span<const int> first)
    : scale_(scale), loading_(loading) {
    Arrange(kMaxSheetSide, first);
}

void TextureStore::Arrange(int maxSide, std::span<const int> first) {
    rasterizer_.reset();
    Atlas& atlas = Atlas::Instance();
    atlas.Arrange(scale_, maxSide);
    stored_.assign(atlas.pictures().size(), false);
    rasterizer_.emplace(atlas);
    for (const int index : first) rasterizer_->Hurry(index);
    if (loading_ == Loading::Ahead) rasterizer_->MakeAll();
}

void TextureStore::MakeSheet() {
    GLint maxSide = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSide);
    const Atlas& atlas = Atlas::Instance();
    // Few cards are this small; what has been drawn for a larger sheet is of no use.
    if (std::max(atlas.size().x, atlas.size().y) > maxSide) Arrange(maxSide, {});
    sheet_.emplace(GpuTexture::Format::Rgba, atlas.size(), Atlas::kLevels);
    // Always there: what a frame mends is first filled with it, whether or not anything plain is drawn.
    const int white = atlas.white().data()->index;
    rasterizer_->Hurry(white);
    while (!stored_[white]) Store(rasterizer_->Wait());
}

void TextureStore::Prepare(std::span<const int> atlasPictures) {
    if (!sheet_) MakeSheet();
    for (const int index : atlasPictures) {
        if (!stored_[index]) rasterizer_->Hurry(index);
    }
    for (const int index : atlasPictures) {
        while (!stored_[index]) Store(rasterizer_->Wait());
    }
    for (std::size_t texels = 0; texels < kAheadTexelsPerFrame;) {
        const auto ready = rasterizer_->Poll();
        if (!ready) break;
        texels += Store(*ready);
    }
    std::erase_if(own_, [](const auto& entry) { return entry.first.expired(); });
}

std::size_t TextureStore::Store(const Rasterizer::Result& picture) {
    const glm::ivec2 corner = Atlas::Instance().cell(picture.index).corner;
    for (int level = 0; level < Atlas::kLevels; ++level) {
        const Bitmap& bitmap = picture.levels[level];
        sheet_->Write(level, corner >> level, {bitmap.width, bitmap.height}, bitmap.pixels.data());
    }
    stored_[picture.index] = true;
    Atlas::Instance().SetCoverage(picture.index, picture.levels.back());
    Atlas::Instance().SetOpacity(picture.index, picture.levels.front());
    return picture.levels[0].pixels.size();
}

void TextureStore::BindPicture(const Texture& own, bool repeats) {
    if (!sheet_) MakeSheet();
    if (!own) return sheet_->Bind();
    auto found = own_.find(own.data());
    if (found == own_.end()) {
        Bitmap bitmap = own.data()->Rasterize(Atlas::Instance().scale());
        const int levels =
            static_cast<int>(std::bit_width(static_cast<unsigned>(std::max(bitmap.width, bitmap.height))));
        found = own_.try_emplace(own.data(), GpuTexture::Format::Rgba, glm::ivec2(bitmap.width, bitmap.height), levels)
                    .first;
        for (int level = 0; level < levels; ++level, bitmap = bitmap.Halved()) {
            found->second.Write(level, {0, 0}, {bitmap.width, bitmap.height}, bitmap.pixels.data());
        }
    }
    found->second.SetRepeats(repeats);
}

void TextureStore::BindGlyphs(GlyphPage& page) {
    GlyphTexture& held = glyphPages_[page.id()];
    GlyphPage::Rows rows = page.TakeChanges();
    // Only the rows in use, and a blank one below them that filtering and the clamp at the edge read, take room on
    // the card: a page is mostly blank, and a driver may hold a texture whole in memory from the start. Glyphs are
    // sampled by texel, so a texture that grows keeps them where they were.
    const int height =
        std::min(page.height(), (page.usedHeight() + 1 + kGlyphRowsStep - 1) / kGlyphRowsStep * kGlyphRowsStep);
    if (!held.texture || held.height < height) {
        held.texture.emplace(GpuTexture::Format::OneChannel, glm::ivec2(page.width(), height), 1);
        held.height = height;
        rows = {0, page.usedHeight()};
    }
    held.texture->Bind();
    if (rows.first == rows.last) return;
    // A new texture holds anything, and filtering reads one row beyond a glyph.
    rows = {std::max(rows.first - 1, 0), std::min(rows.last + 1, held.height)};
    held.texture->Write(0, {0, rows.first}, {page.width(), rows.last - rows.first},
                        &page.texels()[static_cast<std::size_t>(rows.first) * page.width()]);
}

}  // namespace engine
