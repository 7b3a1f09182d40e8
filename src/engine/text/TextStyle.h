#pragma once

#include <optional>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace engine {

class Font;

/// A place in a box. The members run row by row, so that row and column follow from the value.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

/// The column of a `TextAnchor`.
enum class TextAlignment { Left, Center, Right };

constexpr TextAlignment ColumnOf(TextAnchor anchor) {
    return static_cast<TextAlignment>(static_cast<int>(anchor) % 3);
}

/// The anchor of the same row in another column.
constexpr TextAnchor InColumn(TextAnchor anchor, TextAlignment column) {
    return static_cast<TextAnchor>(static_cast<int>(anchor) / 3 * 3 + static_cast<int>(column));
}

/// How much of a box's spare room lies left of (x) and above (y) what is anchored in it: 0, a half or 1.
inline Vector2 SpareRoomBefore(TextAnchor anchor) {
    return Vector2(static_cast<int>(anchor) % 3, static_cast<int>(anchor) / 3) * 0.5f;
}

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

/// All that decides where the characters of a text go.
struct TextStyle {
    /// Null for `Font::Default()`.
    const Font* font = nullptr;
    int fontSize = 36;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    /// How the lines line up with each other, as a block that stays at `alignment`. Null: each on `alignment`'s side.
    std::optional<TextAlignment> lineAlignment;
    /// A factor on the distance between lines.
    float lineSpacing = 1;
    /// Whether tags are read (see Markup.h) or shown as they stand.
    bool richText = true;
    bool wrap = true;
    /// Whether what does not fit the box is cut and ended with "…". Otherwise it spills out.
    bool ellipsis = false;
    /// Whether the size is the largest from `minFontSize` to `maxFontSize` at which the text fits its box.
    bool shrinkToFit = false;
    int minFontSize = 16;
    /// 0 for `fontSize`.
    int maxFontSize = 0;

    bool operator==(const TextStyle&) const = default;
};

/// What is drawn behind the letters. Lengths are shares of the font size, so they follow a text that shrinks.
/// The outline's width and the shadow's softness together can reach `kReach` at most.
struct TextDecoration {
    static constexpr float kReach = 0.19f;

    Color outlineColor = kBlack;
    float outlineWidth = 0;
    /// There is no shadow while this is clear.
    Color shadowColor = kClear;
    Vector2 shadowOffset{0, -0.06f};
    float shadowSoftness = 0.05f;

    bool operator==(const TextDecoration&) const = default;
};

}  // namespace engine
