/*
 * Checks the way of a picture from its file to the sheets of the atlas: sprites are read from a
 * root element or decoded from bytes, their cells are packed into sheets, and a rasterizer makes
 * their pixels on threads. Many tests share Atlas::Instance(), so each arranges it anew at the
 * scale it needs, before it reads cells or builds a Rasterizer on it. A picture's index, its place
 * in pictures(), ties together its cells, its coverage and the rasterizer's results. Tests with
 * pictures of their own first make a folder, which Resources then reads from.
 */
#include <array>
#include <chrono>
#include <fstream>
#include <optional>
#include <thread>

#include <gtest/gtest.h>

#include "engine/render/gpu/Painter.h"
#include "engine/render/pictures/Atlas.h"
#include "engine/render/pictures/Rasterizer.h"
#include "engine/window/Screenshot.h"
#include "tests/engine/support/Pictures.h"

namespace engine {
namespace {

TEST(Sprites, TakeSizeBorderAndPivotFromTheRootElement) {
    test::PictureFolder folder;
    // The stroke-width ahead of width must not be taken for it, and single quotes count like
    // double ones. At a hundred pixels to the unit, 200 by 50 gives the 2 by 0.5 expected below.
    // The pivot 0 1 is the upper left corner, so the bounds reach from -0.5 up to 0.
    folder.Add("ui/panel", R"(stroke-width="7" data-border="1 2 3 4" width="200" height='50' data-pivot="0 1")");
    folder.Add("ui/dot", R"(width="8" height="8" data-resolution="0.25")");
    folder.Add("ui/deeper/other", R"(width="8" height="8")");
    folder.Add("ui/sizeless", "");

    const Sprite panel = Sprite::Load("ui/panel");
    EXPECT_EQ(panel.name(), "panel");
    EXPECT_EQ(panel.border(), (Border{1, 2, 3, 4}));
    EXPECT_EQ(panel.bounds(), (Rect{{0, -0.5f}, {2, 0.5f}}));
    EXPECT_EQ(Sprite::Load("ui/dot").size(), Vector2(8, 8));
    // The last path would end at a picture that exists, but is refused because it climbs.
    for (const char* path : {"ui/sizeless", "ui/missing", "ui/../ui/dot"}) EXPECT_FALSE(Sprite::Load(path)) << path;

    const SpriteAtlas atlas = SpriteAtlas::Load("ui");
    // Panel and dot only: the folder below is not entered, and the picture without a size is left
    // out without failing the load.
    EXPECT_EQ(atlas.sprites().size(), 2u);
    EXPECT_EQ(atlas.GetSprite("panel"), panel);
    EXPECT_FALSE(atlas.GetSprite("other"));
}

TEST(Sprites, DecodeOnlySoundFilesOfAModestSize) {
    const test::AssetFolder folder;
    // Saves a real PNG and reads it back through Resources. Each call overwrites a.png, which does
    // not matter as the bytes are returned by value.
    const auto png = [&](int width, int height) {
        Screenshot{Bitmap::Filled(width, height, {200, 100, 0, 128})}.Save(folder.path() / "a.png");
        return Resources::ReadFile("a.png").value();
    };
    const Sprite sprite = Sprite::Decode(png(3, 2));
    ASSERT_EQ(sprite.size(), Vector2(3, 2));
    // Colours come out multiplied by their alpha: 200 * 128 / 255 is 100 and 100 * 128 / 255 is
    // 50, while the alpha stays 128.
    EXPECT_EQ(sprite.texture().data()->pixels.at(2, 1), (Color32{100, 50, 0, 128}));

    using namespace std::string_literals;
    // Among them are a PNG broken off after 40 bytes, one a single pixel too wide, and a whole one
    // that trailing spaces push over the file limit. The last two need the s suffix, since they
    // hold zero bytes, at which a plain literal would end.
    const std::string refused[] = {
        "",
        "<svg width=\"9\" height=\"9\"></svg>",
        png(3, 2).substr(0, 40),
        png(Bitmap::kMaxSide + 1, 1),
        png(3, 2) + std::string(Bitmap::kMaxFileBytes, ' '),
        "\xFF\xD8\xFF\xC0\x00\x11\x08\xFF\x00\xFF\x00"s,
        "\xFF\xD8\xFF\xE0\x00\x00\xFF\xE0\xFF\xFF"s,
    };
    // The difference of addresses prints the index of the string that was accepted.
    for (const std::string& bytes : refused) EXPECT_FALSE(Sprite::Decode(bytes)) << &bytes - refused;
}

TEST(Atlas, KeepsTheShippedPicturesApartWithinAnySheet) {
    Atlas& atlas = Atlas::Instance();
    for (const int maxSide : {8192, 2048}) {
        atlas.Arrange(1.5f, maxSide);
        ASSERT_GT(atlas.sheetCount(), 1);
        for (int sheet = 0; sheet < atlas.sheetCount(); ++sheet) {
            EXPECT_LE(std::max(atlas.size(sheet).x, atlas.size(sheet).y), maxSide);
            const auto area = [&](int index) {
                return Rect{atlas.cell(index, sheet).corner, atlas.cell(index, sheet).size};
            };
            for (int a = 0; a < std::ssize(atlas.pictures()); ++a) {
                if (!atlas.OnSheet(a, sheet)) continue;
                ASSERT_TRUE((Rect{{0, 0}, atlas.size(sheet)}.Contains(area(a).max())));
                // With b below a, each pair is compared once. OnSheet is asked first, so that no
                // cell is compared for a picture the sheet does not have.
                for (int b = 0; b < a; ++b) ASSERT_FALSE(atlas.OnSheet(b, sheet) && area(a).Overlaps(area(b)));
            }
        }
    }
}

TEST(Atlas, TheBoardsSheetLeavesLittleOfItsMemoryUnused) {
    // The largest sheet, kept for as long as the window: a twentieth of it is megabytes at large scales.
    Atlas& atlas = Atlas::Instance();
    for (const float scale : {0.75f, 1.0f, 1.25f, 1.5f}) {
        atlas.Arrange(scale, 8192);
        // Cells of one sheet do not overlap, so the sum of their areas is the part of the sheet in
        // use.
        double cells = 0;
        for (int index = 0; index < std::ssize(atlas.pictures()); ++index) {
            if (!atlas.OnSheet(index, 0)) continue;
            const glm::ivec2 size = atlas.cell(index, 0).size;
            cells += static_cast<double>(size.x) * size.y;
        }
        const glm::ivec2 sheet = atlas.size(0);
        EXPECT_GE(cells / (static_cast<double>(sheet.x) * sheet.y), 0.95) << scale;
    }
}

TEST(Atlas, TheSheetsFileLaysEachPictureOnTheSheetsOfItsMostParticularLine) {
    test::PictureFolder folder;
    for (const char* path : {"ui/panel", "ui/icons/gear", "ui/icons/close", "board/floor", "logo"})
        folder.Add(path, R"(width="40" height="30")");
    // The stream is a temporary that closes at the end of the statement, so the file is whole
    // before the atlas is arranged. The first sheet named, board, becomes sheet 0. The line for
    // nowhere/ fits no picture and must do no harm.
    std::ofstream(Resources::root() / "picture-sheets.txt")
        << "# The board first\nboard/ board\nui/icons/ board windows\nui/icons/close windows\n"
           "* windows  # all others\nnowhere/ board\nlogo\n";
    Atlas& atlas = Atlas::Instance();
    atlas.Arrange(1.25f, 8192);
    ASSERT_EQ(atlas.sheetCount(), 2);
    EXPECT_EQ(atlas.sheetNames()[0], "board");
    const auto sheets = [&](const char* path) {
        const int index = atlas.byPath().at(path).data()->index;
        return std::pair(atlas.OnSheet(index, 0), atlas.OnSheet(index, 1));
    };
    EXPECT_EQ(sheets("board/floor"), std::pair(true, false));
    // The most particular line decides alone and adds nothing from the others. For gear that is
    // ui/icons/, which names both sheets; close also fits that line, but its own names windows
    // only.
    EXPECT_EQ(sheets("ui/icons/gear"), std::pair(true, true));
    EXPECT_EQ(sheets("ui/icons/close"), std::pair(false, true));
    EXPECT_EQ(sheets("ui/panel"), std::pair(false, true));
    // A line without sheets is refused, and the picture goes with all others.
    EXPECT_EQ(sheets("logo"), std::pair(false, true));

    // The white is in each sheet's corner, and where a plain colour samples it on one sheet it finds it on all.
    const int white = atlas.white().data()->index;
    // Texture coordinates are shares of a sheet, so they mean other texels on a sheet of another
    // size: 4 / 1024 is texel 4 on a sheet 1024 wide but texel 8 on one of 2048, already at the
    // end of a cell of 8.
    const Vector2 plain = atlas.cell(white).uv.center();
    for (int sheet = 0; sheet < atlas.sheetCount(); ++sheet) {
        EXPECT_EQ(atlas.cell(white, sheet).corner, glm::ivec2(0));
        const Vector2 texel = plain * Vector2(atlas.size(sheet));
        // The allowed area ends half a texel inside the cell, so that linear filtering reads
        // nothing but white. For a cell of 8 it runs from 0.5 to 7.5.
        EXPECT_TRUE((Rect{Vector2(0.5f), Vector2(atlas.cell(white, sheet).size) - 1.0f}.Contains(texel))) << sheet;
    }
}

TEST(Atlas, EveryShippedPictureIsMadeOnceAndShowsSomething) {
    Atlas& atlas = Atlas::Instance();
    atlas.Arrange(0.3f, 8192);
    const int count = static_cast<int>(atlas.pictures().size());
    Rasterizer rasterizer(atlas);
    rasterizer.MakeAll();
    // Asks a second time for what MakeAll has asked for already; a picture must still come only
    // once.
    for (int index = 0; index < count; ++index) rasterizer.Hurry(index);

    std::vector<int> made(count);
    for (int i = 0; i < count; ++i) {
        const Rasterizer::Result result = rasterizer.Wait();
        ++made[result.index];
        EXPECT_TRUE(std::ranges::any_of(result.levels[0].pixels, &Color32::a))
            << atlas.pictures()[result.index].data()->file;
    }
    // Parentheses make a vector of count ones. A picture that came twice would stand as 2 and one
    // left out as 0.
    EXPECT_EQ(made, std::vector(count, 1));
    EXPECT_FALSE(rasterizer.Poll());
}

TEST(Atlas, WithNoRoomForWaitingPicturesOnlyHurriedOnesAreMade) {
    Atlas& atlas = Atlas::Instance();
    atlas.Arrange(0.3f, 8192);
    // With room for zero texels MakeAll can set nothing aside, while Hurry is not held back by the
    // limit.
    Rasterizer rasterizer(atlas, 0);
    rasterizer.MakeAll();
    for (const int index : {7, 9}) {
        rasterizer.Hurry(index);
        EXPECT_EQ(rasterizer.Wait().index, index);
        EXPECT_FALSE(rasterizer.Poll());
    }
}

TEST(Atlas, RoundKindsFoundAfterAPictureAreThoseFoundWithIt) {
    Atlas& atlas = Atlas::Instance();
    atlas.Arrange(0.3f, 8192);
    const int rays = atlas.byPath().at("effects/rays").data()->index;
    const int floor = atlas.byPath().at("board/floor").data()->index;
    // Finds the round kinds along with the picture, which gives the values that the later findings
    // are measured by.
    Rasterizer with(atlas);
    with.Hurry(rays);
    const Atlas::Coverage::Round expected = with.Wait().coverage.round;
    ASSERT_FALSE(expected.empty());

    Rasterizer after(atlas, Rasterizer::kWaitingTexels, Rasterizer::Rounds::After);
    Atlas::Coverage taken;
    for (const int index : {rays, floor}) {
        after.Hurry(index);
        Rasterizer::Result result = after.Wait();
        EXPECT_EQ(result.index, index);
        EXPECT_TRUE(result.coverage.round.empty()) << "the picture does not wait for them";
        EXPECT_FALSE(result.coverage.held.empty());
        if (index == rays) taken = std::move(result.coverage);
    }
    // What the threads find within ten seconds.
    const auto soon = [](auto poll) {
        // 2000 tries of 5 ms make the ten seconds. A find returns at once, and running out of
        // tries gives an empty optional.
        for (int tries = 0; tries < 2000; ++tries) {
            if (auto got = poll()) return got;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return decltype(poll()){};
    };
    const std::optional<Rasterizer::Round> found = soon([&] { return after.PollRound(); });
    ASSERT_TRUE(found) << "its round kinds follow";
    EXPECT_EQ(found->index, rays) << "a picture that is not square has none to find";
    EXPECT_EQ(found->round.texels, expected.texels);
    EXPECT_EQ(found->round.blocks, expected.blocks);
    // Asked for again, as for a sheet made anew, the picture comes once more, but its round kinds are found once.
    after.Hurry(rays);
    // Takes the repeated picture out; the pause after it gives a second search, were there one,
    // time to show.
    after.Wait();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_FALSE(after.PollRound());

    // Made ahead, a picture brings its own.
    Rasterizer aheadOfUse(atlas, Rasterizer::kWaitingTexels, Rasterizer::Rounds::After);
    aheadOfUse.MakeAhead(std::array{rays});
    const std::optional<Rasterizer::Result> ahead = soon([&] { return aheadOfUse.Poll(); });
    ASSERT_TRUE(ahead);
    EXPECT_EQ(ahead->coverage.round.texels, expected.texels);

    // Found before the picture is taken in, they are kept.
    atlas.SetRoundness(rays, found->round);
    // This coverage came without round kinds, so taking it in must not overwrite those that were
    // set just before.
    atlas.SetCoverage(rays, std::move(taken));
    EXPECT_EQ(atlas.coverage(rays).round.texels, expected.texels);
    EXPECT_FALSE(atlas.coverage(rays).held.empty());
}

TEST(Atlas, ItsPicturesCanBeStartedBeforeThereIsAGraphicsContext) {
    // The window starts them before the graphics driver, which takes long. Asking a missing context how large a
    // texture may be gives nothing, and would shrink the whole atlas.
    const int logo = Atlas::Instance().byPath().at("brand/logo").data()->index;
    const auto pictures =
        Painter::StartPictures(1.0f, Painter::Loading::OnDemand, std::array{Batcher::SheetPicture{logo}});
    EXPECT_EQ(pictures->scale(), 1.0f);
    EXPECT_EQ(Atlas::Instance().scale(), 1.0f);
}

TEST(Atlas, ARowIsOfTheRoundKindsThatAllItsTexelsShare) {
    // Eight rows of 104 texels, of both kinds but for two in the second row: one of neither, and one of the least.
    using Coverage = Atlas::Coverage;
    Coverage coverage;
    coverage.size = {13, 1};
    const glm::ivec2 texels = coverage.size * Atlas::kAlignment;
    // Two bits a texel make four texels a byte: 104 * 8 / 4 is 208 bytes, and 0xff gives both
    // kinds to all four.
    coverage.round.texels.assign(static_cast<std::size_t>(texels.x) * texels.y / 4, 0xff);
    const auto set = [&](int x, int y, std::uint8_t kinds) {
        // Texel 5 of row 1 is number 109, in bits 2 and 3 of byte 27. Its bits are cleared before
        // the new ones go in, and the other three texels of the byte keep theirs.
        const auto at = static_cast<std::size_t>(y) * texels.x + x;
        auto& byte = coverage.round.texels[at / 4];
        byte = static_cast<std::uint8_t>((byte & ~(3 << (at % 4 * 2))) | kinds << (at % 4 * 2));
    };
    set(5, 1, 0);
    set(70, 1, Coverage::kLeast);
    constexpr std::uint8_t kBoth = Coverage::kMost | Coverage::kLeast;
    // Spans within a byte, across one and across several words, from texels that do not begin a byte.
    const struct {
        // Both ends belong to the span: 0 to 4 stops just short of texel 5, and 3 to 5 takes it
        // in.
        int row, first, last;
        std::uint8_t kinds;
    } cases[] = {
        {1, 0, 4, kBoth},
        {1, 3, 5, 0},
        {1, 6, 69, kBoth},
        {1, 6, 70, Coverage::kLeast},
        {1, 70, 70, Coverage::kLeast},
        {1, 71, 103, kBoth},
        {0, 0, 103, kBoth},
        {7, 60, 103, kBoth},
        {3, 100, 104, 0},
        {8, 0, 0, 0},
    };
    for (const auto& [row, first, last, kinds] : cases)
        EXPECT_EQ(coverage.RoundKinds(row, first, last), kinds) << row << ": " << first << " to " << last;
    EXPECT_EQ(coverage.RoundKind({70, 1}), Coverage::kLeast);
    EXPECT_EQ(coverage.RoundKind({5, 1}), 0);
    EXPECT_EQ(coverage.RoundKind({103, 7}), kBoth);
    // One past the end of row 0. Simply counted on, it would be texel 0 of row 1, which has both
    // kinds, so a 0 shows that the end of the row is heeded.
    EXPECT_EQ(coverage.RoundKind({104, 0}), 0);
}

}  // namespace
}  // namespace engine
