/*
 * Checks the way from marked-up text to placed lines: markup is stripped to the shown characters,
 * which are then broken into lines, aligned, shrunk or cut to a box, and searched for carets.
 * Small helpers set a text, arrange it in a box at the origin and read back its width or lines.
 * Where a box must just hold some words, its width is measured from a sample string, so no glyph
 * width is written down here. The last test sends random pieces down the same path.
 */
#include <random>

#include <gmock/gmock.h>

#include "engine/text/Font.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TextLayout Arranged(std::string_view text, Vector2 size, const TextStyle& style = {}) {
    TextLayout layout;
    layout.Set(text, style);
    layout.Arrange({{0, 0}, size});
    return layout;
}

// The empty box plays no part in the result, which the tests use as the width of the text before
// wrapping.
float WidthOf(std::string_view text, const TextStyle& style = {}) {
    return Arranged(text, {0, 0}, style).PreferredWidth();
}

std::vector<std::string> LinesOf(const TextLayout& layout) {
    // Lines hold positions in characters of the shown text, not in bytes, so the text is decoded
    // before it is cut and each piece is encoded again.
    const std::u32string shown = DecodeUtf8(layout.ShownText());
    std::vector<std::string> lines;
    for (const TextLine& line : layout.lines())
        lines.push_back(EncodeUtf8(shown.substr(line.begin, line.end - line.begin)));
    return lines;
}

TEST(Markup, KnownTagsVanishAndAllElseIsShown) {
    // A tag whose value can't be read stays as text, as #12345 with its five digits does. Broken
    // bytes become one U+FFFD for each broken sequence: FF gives one, and the cut-off pair E4 B8
    // gives one, not two.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"<color=#FFFF00>9.5%</color>!", "9.5%!"},
        {"#<color=red>key</color>", "#key"},
        {"<b><i><size=40.5>open", "open"},
        {"stray</b></color>", "stray"},
        {"1 < 2 > 0 <", "1 < 2 > 0 <"},
        {"<color=#12345>a<size=big>b<u>", "<color=#12345>a<size=big>b<u>"},
        {"<<b>>", "<>"},
        {"a\xFF\xE4\xB8z", "a\uFFFD\uFFFDz"},
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(StripMarkup(text), shown);
}

TEST(Markup, TagsNest) {
    std::vector<MarkedCharacter> marked;
    // A closing tag brings back what held before its opening: b is green, bold and 50 high, c
    // falls back to the first colour and no size, which reads as 0, and d has no colour at all.
    ParseMarkup("<color=#9C171780>a<b><color=#0f0><size=50>b</size></color></b>c</color>d", true, marked);
    ASSERT_EQ(marked.size(), 4U);
    EXPECT_EQ(marked[0].color, (Color32{0x9C, 0x17, 0x17, 0x80}));
    EXPECT_EQ(marked[1].color, (Color32{0, 255, 0, 255}));
    EXPECT_TRUE(marked[1].bold && marked[1].size == 50);
    EXPECT_TRUE(marked[2].color == marked[0].color && !marked[2].bold && marked[2].size == 0);
    EXPECT_FALSE(marked[3].color);
}

TEST(Markup, ForeignTextIsShownAsItStands) {
    // If escaping left the last < of the name alone, it would join the b> that follows it into a
    // tag.
    const std::string name = "</b><size=500><color=red>Bank<";
    EXPECT_EQ(StripMarkup("<b>" + EscapeMarkup(name) + "b></b>"), name + "b>");
    EXPECT_EQ(Arranged(name, {2000, 100}, {.richText = false}).ShownText(), name);
}

TEST(Font, CoversTheGamesLanguagesAndTellsWhatItLacks) {
    // Tabs, line breaks and the narrow no-break space draw nothing, yet must not count as missing
    // glyphs.
    EXPECT_FALSE(Arranged("Parabéns, ação! Вывод 提现，成功。∞ ≈ … 1\u202F000\t\r\n", {}).HasMissingGlyph());
    EXPECT_TRUE(Arranged("ok \U0001F600", {}).HasMissingGlyph());
    EXPECT_THAT([] { Font::Named("No Such Family"); }, ThrowsMessage<FontError>(HasSubstr("\"No Such Family\"")));
}

TEST(TextLayout, KernsPairs) {
    // The half unit keeps mere rounding from passing as kerning.
    EXPECT_LT(WidthOf("AV"), WidthOf("A") + WidthOf("V") - 0.5f);
}

TEST(TextLayout, BreaksLinesWhereAReaderWould) {
    // The box is exactly as wide as the sample, so a line that fills it to the edge still has to
    // fit.
    const auto wrapped = [](std::string_view text, std::string_view asWideAs) {
        return LinesOf(Arranged(text, {WidthOf(asWideAs), 1000}));
    };
    // Spaces at the end of a line hang over the edge: they stay with their line but don't push a
    // word off it.
    EXPECT_THAT(wrapped("one two   three", "one two"), ElementsAre("one two   ", "three"));
    EXPECT_THAT(wrapped("a\n\nb\n", "wide"), ElementsAre("a\n", "\n", "b\n", ""));
    EXPECT_THAT(wrapped("well-known", "well-kno"), ElementsAre("well-", "known"));
    // Neither the no-break space nor a minus before a digit offers a break, so the whole amount
    // moves down, although part of it would fit.
    EXPECT_THAT(wrapped("pay R$\u00A0-5,50", "pay R$ -5,"), ElementsAre("pay ", "R$\u00A0-5,50"));
    EXPECT_THAT(wrapped("提现成功了", "提现成"), ElementsAre("提现成", "功了"));
    // A full stop may not begin a line, so it takes the character before it along. In the next
    // case the opening bracket may not end a line either.
    EXPECT_THAT(wrapped("提现成。功", "提现成"), ElementsAre("提现", "成。功"));
    EXPECT_THAT(wrapped("提现（成）", "提现成"), ElementsAre("提现", "（成）"));
    // A word wider than the box has no place to break and is split between characters.
    EXPECT_THAT(wrapped("mmmmm", "mm"), ElementsAre("mm", "mm", "m"));
}

TEST(TextLayout, ABoxOfThePreferredSizeHoldsTheText) {
    TextLayout layout = Arranged("Best score: 1 <size=60>024</size>", {}, {.lineSpacing = 1.5f});
    for (const float width : {layout.PreferredWidth(), 150.0f}) {
        // The box begins at a fraction, so rounding at its edges must not make a text overflow the
        // very size it asked for. The preferred width gives one line, 150 gives more.
        layout.Arrange({{-33.3f, 7}, {width, layout.PreferredHeight(width)}});
        EXPECT_FALSE(layout.overflowed());
        EXPECT_EQ(layout.lines().size() > 1, width == 150);
    }
}

TEST(TextLayout, AlignsEachLineAndSpacesLines) {
    const auto box = [](TextAnchor anchor, int line, std::optional<TextAlignment> lines = {}) {
        const TextStyle style{.fontSize = 50, .alignment = anchor, .lineAlignment = lines, .lineSpacing = 2};
        return Arranged("wide line\nx", {400, 300}, style).lines()[line].box;
    };
    // Lines that line up on their own keep the block where the anchor puts it.
    EXPECT_EQ(box(TextAnchor::UpperCenter, 1, TextAlignment::Left).min.x, box(TextAnchor::UpperCenter, 0).min.x);
    EXPECT_EQ(box(TextAnchor::UpperCenter, 0, TextAlignment::Left), box(TextAnchor::UpperCenter, 0));
    // The short line ends where the wide one ends, not at the right side of the box, since the
    // anchor is on the left.
    EXPECT_NEAR(box(TextAnchor::LowerLeft, 1, TextAlignment::Right).max().x, box(TextAnchor::LowerLeft, 0).max().x,
                0.01);
    EXPECT_EQ(box(TextAnchor::UpperLeft, 1).min.x, 0);
    // Spacing runs from top to top: y points up, so the second line's top lies two line heights of
    // size 50 below 300.
    EXPECT_NEAR(box(TextAnchor::UpperLeft, 1).max().y, 300 - 2 * 50 * TextLayout::kLineHeight, 0.01);
    EXPECT_NEAR(box(TextAnchor::MiddleCenter, 1).center().x, 200, 0.01);
    // The block's top and bottom lie equally far from the middle at 150, so together they make
    // 300.
    EXPECT_NEAR(box(TextAnchor::MiddleCenter, 0).max().y + box(TextAnchor::MiddleCenter, 1).min.y, 300, 0.01);
    EXPECT_NEAR(box(TextAnchor::LowerRight, 0).max().x, 400, 0.01);
    EXPECT_NEAR(box(TextAnchor::LowerRight, 1).min.y, 0, 0.01);
}

TEST(TextLayout, ShrinksRatherThanSplitAWord) {
    const TextStyle style{.fontSize = 60, .shrinkToFit = true, .minFontSize = 20};
    // The width is measured at size 41, so that is the largest size that keeps the word whole. The
    // height of 500 has room for the word broken over lines at 60, so only the rule against
    // splitting makes it shrink.
    const float width = WidthOf("Поздравляем", {.fontSize = 41});
    EXPECT_EQ(Arranged("Поздравляем", {width, 500}, style).fontSize(), 41);
    EXPECT_EQ(Arranged("Ok", {width, 500}, style).fontSize(), 60);

    // Shrinking stops at the minimum even if the text still doesn't fit, and the layout then
    // reports both the split and the overflow.
    const TextLayout hopeless = Arranged("Поздравляем", {60, 30}, style);
    EXPECT_EQ(hopeless.fontSize(), 20);
    EXPECT_TRUE(hopeless.overflowed() && hopeless.splitWord());
}

TEST(TextLayout, CutsWhatDoesNotFitWithAnEllipsis) {
    const float width = WidthOf("one two") + 1;
    const TextLayout twoLines = Arranged("one two one two one two", {width, 100}, {.ellipsis = true});
    ASSERT_EQ(twoLines.lines().size(), 2U);
    EXPECT_THAT(twoLines.ShownText(), testing::AllOf(testing::StartsWith("one two one"), testing::EndsWith("…")));
    EXPECT_LE(twoLines.lines()[1].box.size.x, width);
    EXPECT_TRUE(twoLines.overflowed());

    // The first line is kept whole even in a box only 10 high. Without wrapping, a box 1 wide has
    // room for nothing but the ellipsis.
    EXPECT_EQ(Arranged("one two", {width, 10}, {.ellipsis = true}).ShownText(), "one two");
    EXPECT_EQ(Arranged("one two", {1, 100}, {.wrap = false, .ellipsis = true}).ShownText(), "…");
}

TEST(TextLayout, FindsEveryCaretAgainFromItsPlace) {
    const TextLayout layout = Arranged("Wi 提\n\nlast one\n", {WidthOf("last on"), 400});
    // The end is included, since a text of n characters has n + 1 caret places. Empty, wrapped and
    // closing lines all take part.
    for (std::size_t index = 0; index <= layout.characters().size(); ++index) {
        EXPECT_EQ(layout.CaretNear(layout.CaretAt(index).center()), index);
    }
    EXPECT_EQ(layout.CaretNear({-999, 999}), 0U);
    // An index past the end is accepted, and in an empty text the caret stands at the middle of
    // the box, 50 of 100.
    EXPECT_EQ(Arranged("", {100, 100}).CaretAt(5).min.x, 50);
}

TEST(TextLayout, TakesAnyBytesInAnyBox) {
    const std::string_view pieces[] = {"<",   ">",  "<size=", "1e9",      "-3", "</size>",
                                       "<b>", "\n", " ",      "\xF0\x9F", "提", "a"};
    // The fixed seed makes a failing round come back on the next run.
    std::mt19937 random(1);
    for (int round = 0; round < 2000; ++round) {
        std::string text;
        for (auto count = random() % 12; count > 0; --count) text += pieces[random() % std::size(pieces)];
        // Sizes run from -2 to 37 and box sides from -10 to 79, so zero and negative values are
        // covered in both.
        const TextStyle style{.fontSize = round % 40 - 2, .ellipsis = round % 2 == 0, .shrinkToFit = round % 3 == 0};
        const TextLayout layout = Arranged(text, Vector2(random() % 90, random() % 90) - 10.0f, style);
        ASSERT_LE(layout.CaretNear({20, 20}), layout.characters().size()) << text;
        ASSERT_TRUE(std::isfinite(layout.CaretAt(3).min.y)) << text;
    }
}

}  // namespace
}  // namespace engine
