/*
 * Lays out a text in two stages. `Set` measures every character at the style's own font size.
 * `Arrange` then picks a size, breaks the text into rows, and places characters and lines in a
 * box. Other sizes are reached by scaling: the room is divided by the scale before breaking, and
 * the results are multiplied by it. `rows_` is scratch space that the preferred sizes and the
 * search for a size overwrite too, whereas `placed_` and `lines_` change only in `Arrange`, which
 * must have run before the caret methods are used.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <limits>

#include "engine/text/Font.h"
#include "engine/text/LineBreaks.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

constexpr char32_t kEllipsis = U'…';
constexpr float kUnbounded = std::numeric_limits<float>::infinity();
/// A box made from a text's preferred size must hold that text, whatever rounding did to it on the way.
constexpr float kTolerance = 0.05f;
/// Room for the wider strokes of a bold character, as a share of its size.
constexpr float kBoldAdvance = 0.03f;

bool Fits(Vector2 size, Vector2 room) {
    return size.x <= room.x + kTolerance && size.y <= room.y + kTolerance;
}

}  // namespace

const Font& TextLayout::font() const {
    return style_.font ? *style_.font : Font::Default();
}

void TextLayout::Set(std::string_view text, const TextStyle& style) {
    style_ = style;
    // `ScaleFor` divides by this, so it must not be 0.
    style_.fontSize = std::max(style.fontSize, 1);
    ParseMarkup(text, style.richText, marked_);

    const Font& letters = font();
    const bool both = style.fontStyle == FontStyle::BoldAndItalic;
    measured_.clear();
    // Stands in for a character before the first. It counts as a space, after which a line may
    // start.
    char32_t previous = '\n';
    for (MarkedCharacter& character : marked_) {
        // Tags can add to the style of the whole text, but never take from it.
        character.bold |= both || style.fontStyle == FontStyle::Bold;
        character.italic |= both || style.fontStyle == FontStyle::Italic;
        const Glyph& glyph = letters.GlyphOf(character.code);
        const float size = character.size > 0 ? character.size : static_cast<float>(style_.fontSize);
        // A mark without an advance of its own must not gain one by being bold.
        const float widening = character.bold && glyph.advance > 0 ? kBoldAdvance : 0;
        // The glyph is kept by address, so the font must leave it in place for as long as this
        // layout is used.
        measured_.push_back({.glyph = &glyph,
                             .size = size,
                             .advance = (glyph.advance + widening) * size,
                             .kerning = letters.Kerning(previous, character.code) * size,
                             .mayStartLine = MayBreakBetween(previous, character.code)});
        previous = character.code;
    }
}

bool TextLayout::HasMissingGlyph() const {
    return std::ranges::any_of(measured_, [](const Measured& character) { return character.glyph->missing; });
}

float TextLayout::ScaleFor(int fontSize) const {
    return static_cast<float>(fontSize) / static_cast<float>(style_.fontSize);
}

int TextLayout::LargestSize() const {
    return style_.shrinkToFit && style_.maxFontSize > 0 ? style_.maxFontSize : style_.fontSize;
}

float TextLayout::PreferredWidth() const {
    // Without a bound on the width, only line feeds end a row.
    return BreakIntoRows(kUnbounded, false).size.x * ScaleFor(LargestSize());
}

float TextLayout::PreferredHeight(float width) const {
    const float scale = ScaleFor(LargestSize());
    // For a width of 300 at a scale of 1.5, rows are broken at 200 and their height is multiplied
    // by 1.5.
    return BreakIntoRows(width / scale, style_.wrap).size.y * scale;
}

TextLayout::Row TextLayout::MakeRow(std::size_t begin, std::size_t end) const {
    // A row without characters, as in an empty text or after a last line feed, is as high as the
    // font size.
    Row row{.begin = begin, .end = end, .size = begin == end ? static_cast<float>(style_.fontSize) : 0};
    float pen = 0;
    for (std::size_t i = begin; i < end; ++i) {
        pen += measured_[i].advance + (i > begin ? measured_[i].kerning : 0);
        // The width stops at the last visible character, so that spaces at the end do not push a
        // centred line aside.
        if (!IsBreakingSpace(marked_[i].code)) row.width = pen;
        row.size = std::max(row.size, measured_[i].size);
    }
    return row;
}

// Collects characters until a line feed, the end of the text or the first that sticks out. With
// advances of 10 and a width of 42, the second "b" of "aa bb" sticks out, and the row ends before
// the first "b" with a width of 20.
TextLayout::Row TextLayout::RowFrom(std::size_t begin, float width, bool wrap) const {
    std::size_t lastBreak = begin;
    float pen = 0;
    for (std::size_t i = begin; i < marked_.size(); ++i) {
        if (marked_[i].code == '\n') return MakeRow(begin, i + 1);
        if (measured_[i].mayStartLine) lastBreak = i;
        pen += measured_[i].advance + (i > begin ? measured_[i].kerning : 0);
        const bool sticksOut =
            pen > width + kTolerance && measured_[i].advance > 0 && !IsBreakingSpace(marked_[i].code);
        // A row takes at least one character however narrow the box is, or `BreakIntoRows` would
        // never get to the end.
        if (!wrap || !sticksOut || i == begin) continue;
        // A word with no break in it is divided just before the character that sticks out.
        Row row = MakeRow(begin, lastBreak > begin ? lastBreak : i);
        row.splitsWord = lastBreak == begin;
        return row;
    }
    return MakeRow(begin, marked_.size());
}

TextLayout::Extent TextLayout::BreakIntoRows(float width, bool wrap) const {
    rows_.clear();
    Extent extent;
    for (std::size_t begin = 0;;) {
        const Row row = rows_.emplace_back(RowFrom(begin, width, wrap));
        extent.size.x = std::max(extent.size.x, row.width);
        extent.splitsWord |= row.splitsWord;
        begin = row.end;
        // A line feed at the very end opens one more, empty row: "a\n" makes two. The first test
        // also keeps the index valid for that empty row.
        const bool fedLine = row.end > row.begin && marked_[row.end - 1].code == '\n';
        if (begin == marked_.size() && !fedLine) break;
    }
    extent.size.y = HeightOfRows();
    return extent;
}

float TextLayout::HeightOfRows() const {
    // Line spacing lies between the starts of rows, so the last counts with its plain height.
    float height = rows_.back().size * kLineHeight;
    for (std::size_t i = 0; i + 1 < rows_.size(); ++i) height += rows_[i].size * kLineHeight * style_.lineSpacing;
    return height;
}

int TextLayout::FittingSize(Vector2 room) const {
    const auto fits = [&](int size) {
        const float scale = ScaleFor(size);
        const Extent extent = BreakIntoRows(room.x / scale, style_.wrap);
        // A size at which a word has to be divided counts as too large, even if the rows would
        // fit.
        return !extent.splitsWord && Fits(extent.size * scale, room);
    };
    int tooLarge = LargestSize();
    if (!style_.shrinkToFit || fits(tooLarge)) return tooLarge;
    // Halves the gap between a size to fall back on and one known not to fit. From 10 and 20, with
    // 16 the largest that fits, it tries 15, 17 and 16. The minimum is never tried itself, and is
    // the answer when nothing larger fits.
    int good = std::clamp(style_.minFontSize, 1, tooLarge);
    while (tooLarge - good > 1) {
        const int middle = good + (tooLarge - good) / 2;
        (fits(middle) ? good : tooLarge) = middle;
    }
    return good;
}

void TextLayout::DropRowsBelow(float height) {
    float top = 0;
    // Starts at the second row, so the first stays even in a box too low for it.
    for (std::size_t i = 1; i < rows_.size(); ++i) {
        top += rows_[i - 1].size * kLineHeight * style_.lineSpacing;
        if (top + rows_[i].size * kLineHeight > height + kTolerance) return rows_.resize(i);
    }
}

void TextLayout::Arrange(const Rect& box) {
    const int size = FittingSize(box.size);
    const float scale = ScaleFor(size);
    const Vector2 room = box.size / scale;
    // Needed again, since the search leaves behind the rows of the last size it tried, which need
    // not be the chosen one.
    const Extent extent = BreakIntoRows(room.x, style_.wrap);
    fontSize_ = static_cast<float>(size);
    // An empty text still has a row with a height, but nothing that could overflow.
    overflowed_ = !marked_.empty() && !Fits(extent.size * scale, box.size);
    splitWord_ = extent.splitsWord;

    const bool cuts = style_.ellipsis && overflowed_;
    if (cuts) DropRowsBelow(room.y);
    placed_.clear();
    lines_.clear();
    // Taken after rows were dropped, so that the remaining ones are aligned. When they are higher
    // than the box, the spare room is negative and the text rises above it by the same share.
    float top = box.max().y - (box.size.y - HeightOfRows() * scale) * SpareRoomBefore(style_.alignment).y;
    const float widest = std::ranges::max(rows_, {}, &Row::width).width;
    const Across across = LinesAcross(box, (cuts ? std::min(widest, room.x) : widest) * scale);
    for (const Row& row : rows_) {
        // The last row gets dots if text after it was dropped, even when the row itself fits.
        const bool restIsDropped = &row == &rows_.back() && row.end < marked_.size();
        const bool cut = cuts && (restIsDropped || row.width > room.x + kTolerance);
        PlaceRow(cut ? CutRow(row, room.x) : row, across, top, scale);
        top -= row.size * scale * kLineHeight * style_.lineSpacing;
    }
}

// Takes characters only while the dots still fit behind them: with a width of 100 and dots of 12,
// up to 88. If not even one fits, the dots stand alone.
TextLayout::Row TextLayout::CutRow(const Row& row, float width) const {
    const float dots = font().GlyphOf(kEllipsis).advance * row.size;
    Row cut{.begin = row.begin, .end = row.begin, .width = dots, .size = row.size, .endsInDots = true};
    float pen = 0;
    // It may reach past the row's end: the start of a word tells more than the gap that the word left.
    for (std::size_t i = row.begin; i < marked_.size() && marked_[i].code != '\n'; ++i) {
        pen += measured_[i].advance + (i > row.begin ? measured_[i].kerning : 0);
        if (pen + dots > width + kTolerance) break;
        // The end moves only at visible characters, so no space is left before the dots.
        if (IsBreakingSpace(marked_[i].code)) continue;
        cut.end = i + 1;
        cut.width = pen + dots;
    }
    return cut;
}

TextLayout::Across TextLayout::LinesAcross(const Rect& box, float widest) const {
    const float anchored = SpareRoomBefore(style_.alignment).x;
    if (!style_.lineAlignment) return {box.min.x, box.size.x, anchored};
    // The block of lines lies at the anchor, and the lines line up inside it.
    const float lined = SpareRoomBefore(InColumn(TextAnchor::UpperLeft, *style_.lineAlignment)).x;
    // In a box 200 wide, a centred block of 100 starts 50 from the left edge, and its lines then
    // share only those 100.
    return {box.min.x + (box.size.x - widest) * anchored, widest, lined};
}

// Sets the baseline so that capitals are centred in the line: with a line height of 24 and
// capitals of 14 it lies 19 below the top, which leaves 5 above and 5 below them.
void TextLayout::PlaceRow(const Row& row, Across across, float top, float scale) {
    const float size = row.size * scale;
    const Vector2 extent{row.width * scale, size * kLineHeight};
    const float left = across.left + (across.width - extent.x) * across.before;
    // Capitals and digits sit in the middle of their line, and so of a button or a ball.
    Vector2 pen{left, top - (extent.y + font().capHeight() * size) / 2};

    const std::size_t first = placed_.size();
    for (std::size_t i = row.begin; i < row.end; ++i) {
        const Measured& character = measured_[i];
        // The first kerning refers to a character in the row before, so it is left out, just as in
        // `MakeRow`.
        if (i > row.begin) pen.x += character.kerning * scale;
        // Spaces and line feeds are placed as well, so in a text that is not cut, an index here is
        // also one into `marked_`.
        placed_.push_back({marked_[i], character.glyph, pen, character.size * scale, character.advance * scale});
        pen.x += character.advance * scale;
    }
    if (row.endsInDots) {
        // The dots take colour and style from the last character that was kept.
        MarkedCharacter dots = row.end > row.begin ? marked_[row.end - 1] : MarkedCharacter();
        dots.code = kEllipsis;
        const Glyph& glyph = font().GlyphOf(kEllipsis);
        placed_.push_back({dots, &glyph, pen, size, glyph.advance * size});
    }
    lines_.push_back({first, placed_.size(), {{left, top - extent.y}, extent}});
}

std::string TextLayout::ShownText() const {
    std::string shown;
    for (const PlacedCharacter& character : placed_) AppendCharacter(shown, character.marks.code);
    return shown;
}

Rect TextLayout::CaretAt(std::size_t index) const {
    // Finds the first line that ends beyond the index, so a position between two lines belongs to
    // the later one. With ends at 3 and 5, index 3 is on the second line.
    const auto holder = std::ranges::upper_bound(lines_, index, {}, &TextLine::end);
    const TextLine& line = holder == lines_.end() ? lines_.back() : *holder;
    float x = line.box.min.x;
    if (index < placed_.size()) {
        x = placed_[index].pen.x;
    } else if (line.end > line.begin) {
        // After a final line feed the last line is empty, and the caret stays at its left.
        x = placed_.back().pen.x + placed_.back().advance;
    }
    return {{x, line.box.min.y}, {0, line.box.size.y}};
}

std::size_t TextLayout::CaretNear(Vector2 point) const {
    // The last line is left out of the search and so catches every point below the others.
    const auto line = std::find_if(lines_.begin(), lines_.end() - 1,
                                   [&](const TextLine& candidate) { return point.y >= candidate.box.min.y; });
    // The position after a line's last character is shown at the start of the next line.
    const std::size_t last = line + 1 == lines_.end() ? line->end : line->end - 1;
    // The caret goes behind a character once the point is past its middle: for one at 10 with an
    // advance of 8, beyond 14.
    std::size_t index = line->begin;
    while (index < last && point.x > placed_[index].pen.x + placed_[index].advance / 2) ++index;
    return index;
}

}  // namespace engine
