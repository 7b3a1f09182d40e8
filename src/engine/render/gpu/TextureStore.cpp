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

TextureStore::TextureStore(float scale, Loading loading, std::span<const Batcher::SheetPicture> first)
    : scale_(scale), loading_(loading) {
    Arrange(kMaxSheetSide, first);
}

void TextureStore::Arrange(int maxSide, std::span<const Batcher::SheetPicture> first) {
    rasterizer_.reset();
    Atlas& atlas = Atlas::Instance();
    atlas.Arrange(scale_, maxSide);
    // The sheets cannot move, and are made where they stay.
    std::vector<Sheet>(atlas.sheetCount()).swap(sheets_);
    lastMade_ = 0;
    for (Sheet& sheet : sheets_) sheet.stored.assign(atlas.pictures().size(), false);
    // In a window, the first picture need not wait for what only tells which tiles a turn leaves as they were.
    rasterizer_.emplace(atlas, Rasterizer::kWaitingTexels,
                        loading_ == Loading::Ahead ? Rasterizer::Rounds::After : Rasterizer::Rounds::WithPicture);
    for (const auto& picture : first) rasterizer_->Hurry(picture.index);
    if (loading_ == Loading::Ahead) rasterizer_->MakeAhead(PicturesOn(0));
}

std::vector<int> TextureStore::PicturesOn(int sheet) {
    const Atlas& atlas = Atlas::Instance();
    std::vector<int> on;
    for (int index = 0; index < std::ssize(atlas.pictures()); ++index) {
        if (atlas.OnSheet(index, sheet)) on.push_back(index);
    }
    return on;
}

void TextureStore::MakeSheet(int index) {
    if (!fitted_) {
        fitted_ = true;
        GLint maxSide = 0;
        glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSide);
        const Atlas& atlas = Atlas::Instance();
        // Few cards are this small; what has been drawn for larger sheets is of no use.
        for (int other = 0; other < atlas.sheetCount(); ++other) {
            if (std::max(atlas.size(other).x, atlas.size(other).y) > maxSide) {
                Arrange(maxSide, {});
                break;
            }
        }
    }
    const Atlas& atlas = Atlas::Instance();
    Sheet& sheet = sheets_[index];
    sheet.texture.emplace(GpuTexture::Format::Rgba, atlas.size(index), Atlas::kLevels);
    ++sheet.made;
    lastMade_ = index;
    sheet.stored.assign(atlas.pictures().size(), false);
    sheet.idle = 0;
    // Always there: what a frame mends is first filled with it, whether or not anything plain is drawn.
    rasterizer_->Hurry(atlas.white().data()->index);
    // A sheet made later is made for a screen that soon shows more of it.
    if (loading_ == Loading::Ahead && index > 0) rasterizer_->MakeAhead(PicturesOn(index));
}

void TextureStore::Prepare(std::span<const Batcher::SheetPicture> atlasPictures) {
    // Every sheet that the frame draws from is there before any picture is taken, for a picture finished while its
    // sheet is missing is stored only on those that are there.
    if (!sheets_[0].texture) MakeSheet(0);
    for (Sheet& sheet : sheets_) ++sheet.idle;
    bool making = false;
    for (const auto& [index, on] : atlasPictures) {
        sheets_[on].idle = 0;
        making |= !sheets_[on].texture;
    }
    // One that was needed again once it had been let go is kept until another is made: making it takes a frame or
    // two. Those that go are let go before a sheet is made, so that they and it are not held at once.
    const int kept = !making && sheets_[lastMade_].made > 1 ? lastMade_ : -1;
    for (int index = 1; index < std::ssize(sheets_); ++index) {
        if (sheets_[index].idle > kIdleFrames && index != kept) sheets_[index].texture.reset();
    }
    for (const auto& [index, on] : atlasPictures) {
        if (!sheets_[on].texture) MakeSheet(on);
    }
    for (const auto& [index, on] : atlasPictures) {
        if (!sheets_[on].stored[index]) rasterizer_->Hurry(index);
    }
    for (const auto& [index, on] : atlasPictures) {
        while (!sheets_[on].stored[index]) Store(rasterizer_->Wait());
    }
    const int white = Atlas::Instance().white().data()->index;
    for (const Sheet& sheet : sheets_) {
        while (sheet.texture && !sheet.stored[white]) Store(rasterizer_->Wait());
    }
    for (std::size_t texels = 0; texels < kAheadTexelsPerFrame;) {
        auto ready = rasterizer_->Poll();
        if (!ready) break;
        texels += Store(std::move(*ready));
    }
    while (auto found = rasterizer_->PollRound()) Atlas::Instance().SetRoundness(found->index, std::move(found->round));
    std::erase_if(own_, [](const auto& entry) { return entry.first.expired(); });
}

std::size_t TextureStore::Store(Rasterizer::Result picture) {
    Atlas& atlas = Atlas::Instance();
    for (int index = 0; index < std::ssize(sheets_); ++index) {
        Sheet& sheet = sheets_[index];
        if (!sheet.texture || sheet.stored[picture.index] || !atlas.OnSheet(picture.index, index)) continue;
        const glm::ivec2 corner = atlas.cell(picture.index, index).corner;
        for (int level = 0; level < Atlas::kLevels; ++level) {
            const Bitmap& bitmap = picture.levels[level];
            sheet.texture->Write(level, corner >> level, {bitmap.width, bitmap.height}, bitmap.pixels.data());
        }
        sheet.stored[picture.index] = true;
    }
    const std::size_t texels = picture.levels[0].pixels.size();
    atlas.SetCoverage(picture.index, std::move(picture.coverage));
    return texels;
}

void TextureStore::BindPicture(const Texture& own, bool repeats, int sheet) {
    if (!own) {
        if (!sheets_[sheet].texture) MakeSheet(sheet);
        return sheets_[sheet].texture->Bind();
    }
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
