#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

/// How much of each pixel a shape covers, 0 to 255, top row first.
struct Coverage {
    int width = 0;
    int height = 0;
    /// The top left corner, in pixels right of and above the glyph's origin.
    int left = 0;
    int top = 0;
    std::vector<std::uint8_t> pixels;
};

/// One installed font file. Typefaces last for the process. Lengths are shares of the font size.
class Typeface {
public:
    /// The boldest ordinary weight of an installed family. Throws `FontError` if there is none.
    static Typeface& Open(std::string_view family);

    ~Typeface();

    /// 0, the glyph of a box, if it lacks the character.
    std::uint32_t IndexOf(char32_t character) const;
    float Advance(std::uint32_t index) const;
    float Kerning(char32_t left, char32_t right);
    float capHeight() const { return capHeight_; }
    /// What its strokes must gain to be as strong as the game's lettering.
    float extraWeight() const { return extraWeight_; }

    /// Draws a glyph with strokes wider by `weight`, and `margin` blank pixels around it. Empty if it has no shape.
    void Rasterise(std::uint32_t index, int pixelsPerEm, float weight, int margin, Coverage& coverage);

private:
    struct Handles;

    explicit Typeface(std::string_view family);
    float ShapePair(char32_t left, char32_t right);

    std::unique_ptr<Handles> handles_;
    float unit_ = 0;
    float capHeight_ = 0;
    float extraWeight_ = 0;
    std::unordered_map<std::uint64_t, float> kerning_;
};

}  // namespace engine
