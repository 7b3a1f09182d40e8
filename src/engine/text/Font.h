#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class Typeface;

/// A font is not installed, or cannot be read. The message is fit to show to the user.
struct FontError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The shape of one character in one typeface.
struct Glyph {
    /// Null for a character that draws nothing, such as a space.
    Typeface* face = nullptr;
    std::uint32_t index = 0;
    /// As a share of the font size.
    float advance = 0;
    /// No typeface has the character, and a box stands in for it.
    bool missing = false;
};

/// An installed family in its bold weight, with the game's own two families behind it for the characters it lacks.
/// Fonts last for the process. Nothing here draws a glyph.
class Font {
public:
    /// Comfortaa, with WenQuanYi Micro Hei for Chinese. Throws `FontError` if either is not installed.
    static const Font& Default();
    /// Throws `FontError` if the family is not installed.
    static const Font& Named(std::string_view family);

    const std::string& family() const { return family_; }
    /// The height of a capital letter, as a share of the font size.
    float capHeight() const;

    const Glyph& GlyphOf(char32_t character) const;
    /// What to add to the advance of `left` when `right` follows it, as a share of the font size.
    float Kerning(char32_t left, char32_t right) const;

private:
    explicit Font(std::string_view family);
    Glyph Search(char32_t character) const;

    std::string family_;
    std::vector<Typeface*> faces_;
    mutable std::unordered_map<char32_t, Glyph> glyphs_;
};

}  // namespace engine
