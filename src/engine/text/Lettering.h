#pragma once

#include <string>
#include <string_view>

#include "engine/text/TextLayout.h"

namespace engine {

/// A text and how it looks: what the UI's `Text` and the world's `TextMesh` have in common.
/// Setting a property to the value it has costs nothing.
class Lettering {
public:
    /// More than any screen can show. A text may come from a server, which must not decide how long a frame takes.
    static constexpr std::size_t kMostCharacters = 32768;

    const std::string& text() const { return text_; }
    /// Keeps no more than `kMostCharacters`.
    void SetText(std::string_view text);

    const TextStyle& style() const { return style_; }
    void SetStyle(const TextStyle& style);

    /// Null for the default font.
    const Font* font() const { return style_.font; }
    void SetFont(const Font* font) { Restyle(&TextStyle::font, font); }
    int fontSize() const { return style_.fontSize; }
    void SetFontSize(int size) { Restyle(&TextStyle::fontSize, size); }
    FontStyle fontStyle() const { return style_.fontStyle; }
    void SetFontStyle(FontStyle style) { Restyle(&TextStyle::fontStyle, style); }
    TextAnchor alignment() const { return style_.alignment; }
    void SetAlignment(TextAnchor alignment) { Restyle(&TextStyle::alignment, alignment); }
    std::optional<TextAlignment> lineAlignment() const { return style_.lineAlignment; }
    void SetLineAlignment(std::optional<TextAlignment> alignment) { Restyle(&TextStyle::lineAlignment, alignment); }
    float lineSpacing() const { return style_.lineSpacing; }
    void SetLineSpacing(float spacing) { Restyle(&TextStyle::lineSpacing, spacing); }
    int maxFontSize() const { return style_.maxFontSize; }
    void SetMaxFontSize(int size) { Restyle(&TextStyle::maxFontSize, size); }
    void SetRichText(bool richText) { Restyle(&TextStyle::richText, richText); }
    void SetWrap(bool wrap) { Restyle(&TextStyle::wrap, wrap); }
    void SetEllipsis(bool ellipsis) { Restyle(&TextStyle::ellipsis, ellipsis); }
    /// Lets the text shrink as far as `minFontSize` to fit its box.
    void ShrinkToFit(int minFontSize);

    const TextDecoration& decoration() const { return decoration_; }
    void SetDecoration(const TextDecoration& decoration) { decoration_ = decoration; }
    Color outlineColor() const { return decoration_.outlineColor; }
    void SetOutlineColor(Color color) { decoration_.outlineColor = color; }
    /// Lengths are shares of the font size: an outline of 0.1 is a thick one.
    void SetOutline(Color color, float width);
    void SetShadow(Color color, Vector2 offset = TextDecoration().shadowOffset,
                   float softness = TextDecoration().shadowSoftness);

    /// The characters as they lie in the box now.
    const TextLayout& layout() const;
    /// Without tags, and cut as on the screen.
    std::string ShownText() const { return layout().ShownText(); }
    bool HasMissingGlyph() const { return measured().HasMissingGlyph(); }
    bool Overflows() const { return layout().overflowed(); }

protected:
    Lettering() = default;
    Lettering(const Lettering&) = default;
    Lettering& operator=(const Lettering&) = default;
    ~Lettering() = default;

    /// Good for preferred sizes, but not arranged.
    const TextLayout& measured() const;

    /// Where the text goes, in its own space.
    virtual Rect TextBox() const = 0;
    /// The text or its style has changed. The decoration is no part of a mesh, so its changes are not told.
    virtual void OnLetteringChanged() = 0;

private:
    template <class T>
    void Restyle(T TextStyle::* field, T value) {
        TextStyle style = style_;
        style.*field = value;
        SetStyle(style);
    }
    void Invalidate();

    std::string text_;
    TextStyle style_;
    TextDecoration decoration_;

    mutable TextLayout layout_;
    mutable bool isMeasured_ = false;
    mutable std::optional<Rect> arrangedIn_;
};

}  // namespace engine
