#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/Markup.h"
#include "engine/text/TextStyle.h"

namespace engine {

struct Glyph;

/// A character where it is shown.
struct PlacedCharacter {
    MarkedCharacter marks;
    const Glyph* glyph = nullptr;
    /// Its left end on the baseline.
    Vector2 pen;
    float size = 0;
    float advance = 0;
};

/// A row of placed characters. Its spaces at the end and its line feed belong to it, but not to its box.
struct TextLine {
    std::size_t begin = 0;
    std::size_t end = 0;
    Rect box;
};

/// Measures a text and places its characters in a box. It keeps its storage from one text to the next.
class TextLayout {
public:
    /// The height of a line, as a share of the font size.
    static constexpr float kLineHeight = 1.2f;

    /// Takes a text, which may be any bytes. What was placed before is out of date until `Arrange`.
    void Set(std::string_view text, const TextStyle& style);

    /// The room that the text needs at its full size: with no wrapping, and when wrapped to `width`.
    float PreferredWidth() const;
    float PreferredHeight(float width) const;
    bool HasMissingGlyph() const;

    void Arrange(const Rect& box);

    /// One for each character shown, spaces and line feeds too.
    std::span<const PlacedCharacter> characters() const { return placed_; }
    /// At least one, once arranged.
    std::span<const TextLine> lines() const { return lines_; }
    /// The size in use, after shrinking.
    float fontSize() const { return fontSize_; }
    /// Whether the whole text did not fit the box, so that it spills out or was cut.
    bool overflowed() const { return overflowed_; }
    /// Whether a word was too long for a line of its own, and goes on in the next.
    bool splitWord() const { return splitWord_; }
    /// The characters placed, as UTF-8.
    std::string ShownText() const;

    /// The caret before character `index`, or after the last: no width, and as high as its line.
    Rect CaretAt(std::size_t index) const;
    /// The index of the caret position that is nearest to `point`.
    std::size_t CaretNear(Vector2 point) const;

private:
    /// Lengths are those at the style's own font size.
    struct Measured {
        const Glyph* glyph = nullptr;
        float size = 0;
        float advance = 0;
        /// Against the character before, if that is on the same line.
        float kerning = 0;
        bool mayStartLine = false;
    };
    struct Row {
        std::size_t begin = 0;
        std::size_t end = 0;
        float width = 0;
        /// Of its largest character.
        float size = 0;
        bool splitsWord = false;
        bool endsInDots = false;
    };
    struct Extent {
        Vector2 size;
        bool splitsWord = false;
    };

    const Font& font() const;
    float ScaleFor(int fontSize) const;
    int LargestSize() const;
    int FittingSize(Vector2 room) const;
    Row RowFrom(std::size_t begin, float width, bool wrap) const;
    Row MakeRow(std::size_t begin, std::size_t end) const;
    Extent BreakIntoRows(float width, bool wrap) const;
    float HeightOfRows() const;
    void DropRowsBelow(float height);
    Row CutRow(const Row& row, float width) const;
    /// Where the lines go across: a span of the box, and how much of its spare room lies left of each line.
    struct Across {
        float left, width, before;
    };
    Across LinesAcross(const Rect& box, float widest) const;
    void PlaceRow(const Row& row, Across across, float top, float scale);

    TextStyle style_;
    std::vector<MarkedCharacter> marked_;
    std::vector<Measured> measured_;
    /// Scratch space of the line breaking.
    mutable std::vector<Row> rows_;

    std::vector<PlacedCharacter> placed_;
    std::vector<TextLine> lines_;
    float fontSize_ = 0;
    bool overflowed_ = false;
    bool splitWord_ = false;
};

}  // namespace engine
