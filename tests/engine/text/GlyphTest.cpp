/*
 * Checks the way from a glyph's coverage to its place in the atlas: the distance field is compared
 * with a disc whose true distances are known, and texts are painted to see when the atlas page
 * changes, fills up and is let go. The atlas tests share one instance, so they look at changes and
 * not at absolute contents.
 */
#include <gtest/gtest.h>

#include "engine/text/Font.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/GlyphPainter.h"

namespace engine {
namespace {

constexpr int kSide = 64;
constexpr int kSpread = 10;

Coverage Disc(Vector2 centre, float radius) {
    constexpr int kSamples = 16;
    Coverage disc{.width = kSide, .height = kSide};
    for (int pixel = 0; pixel < kSide * kSide; ++pixel) {
        int inside = 0;
        for (int sample = 0; sample < kSamples * kSamples; ++sample) {
            // Pixel centres lie on whole coordinates, so the samples spread from -0.47 to 0.47
            // around them. A full pixel counts 256 and is capped at 255.
            const Vector2 within = (Vector2(sample % kSamples, sample / kSamples) + 0.5f) / float{kSamples} - 0.5f;
            inside += glm::distance(Vector2(pixel % kSide, pixel / kSide) + within, centre) < radius;
        }
        disc.pixels.push_back(static_cast<std::uint8_t>(std::min(inside, 255)));
    }
    return disc;
}

// An error of a fifth of a pixel would show as a wobble in the outline of a large number.
TEST(DistanceField, IsTrueToAFractionOfAPixel) {
    const Vector2 centre{31.3f, 32.1f};
    const float radius = 19.4f;
    DistanceField field;
    const auto values = field.Compute(Disc(centre, radius), kSpread);
    for (int pixel = 0; pixel < kSide * kSide; ++pixel) {
        const float depth = radius - glm::distance(Vector2(pixel % kSide, pixel / kSide), centre);
        // Undoes the encoding: byte 0 stands for 10 pixels outside, 255 for 10 pixels inside, and
        // the outline lies midway.
        const float told = (static_cast<float>(values[pixel]) / 255 - 0.5f) * 2 * kSpread;
        ASSERT_NEAR(told, std::clamp<float>(depth, -kSpread, kSpread), 0.15) << pixel;
    }
}

TEST(GlyphAtlas, MeasuringDrawsNothingAndAGlyphIsDrawnOnce) {
    GlyphPage& page = *GlyphAtlas::Instance().page();
    // Taking the changes also clears them, so each call tells only of the time since the last one.
    const auto drewSomething = [&] { return page.TakeChanges().last > 0; };
    TextLayout layout;
    layout.Set("Aa 提\n", {});
    layout.Arrange({{0, 0}, {layout.PreferredWidth(), 100}});
    EXPECT_FALSE(drewSomething());

    Mesh mesh;
    GlyphPainter().Build(layout, kWhite, false, mesh);
    EXPECT_TRUE(drewSomething());
    // The five are two letters, a space, the Chinese character and the line break.
    EXPECT_EQ(mesh.vertices.size(), 5U * 4) << "one quad for each character, the blank ones too";
    GlyphPainter().Build(layout, kWhite, false, mesh);
    EXPECT_FALSE(drewSomething());
}

TEST(GlyphAtlas, AFullPageGivesWayButLastsForTheTextsOnIt) {
    GlyphAtlas& atlas = GlyphAtlas::Instance();
    // Weak, so that the test itself does not keep the page alive.
    const std::weak_ptr first = atlas.page();
    TextLayout layout;
    Mesh mesh;
    const auto paint = [&](GlyphPainter& painter, std::string_view text) {
        layout.Set(text, {.fontSize = 200});
        layout.Arrange({});
        painter.Build(layout, kWhite, true, mesh);
    };
    GlyphPainter early;
    paint(early, "A");
    // Asks for one new glyph after another until the page has no room left.
    for (char32_t character = U'丁'; atlas.Find(Font::Default().GlyphOf(character), false, true);) ++character;

    GlyphPainter late;
    paint(late, "龙");
    EXPECT_NE(mesh.vertices[0].uv, mesh.vertices[2].uv);
    EXPECT_NE(atlas.page(), first.lock());
    // The early painter's text still lies on the old page and keeps it alive; painting it again
    // below moves it to the new page and frees the old one.
    EXPECT_FALSE(first.expired());
    paint(early, "A");
    EXPECT_TRUE(first.expired());
}

}  // namespace
}  // namespace engine
