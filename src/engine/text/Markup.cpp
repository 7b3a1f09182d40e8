/*
 * Splits a text into characters that each carry the colour, size and weight in force where they
 * stand. `ParseMarkup` walks through the bytes and offers every "<" to `OpenTags`, which either
 * takes a whole tag and updates its state or declines, in which case the bracket becomes an
 * ordinary character. `StripMarkup` uses the same walk, so it agrees with what is shown, and
 * `EscapeMarkup` writes the one sequence that the walk turns back into a bare bracket.
 */
#include "engine/text/Markup.h"

#include <array>
#include <charconv>
#include <utility>

#include "engine/text/Utf8.h"

namespace engine {
namespace {

/// A word joiner after "<" spoils any tag, and is invisible even where tags are not read.
constexpr std::string_view kEscapedBracket = "<\u2060";
// In bytes, with both brackets. It also bounds the search that each "<" sets off, so a text full
// of them stays cheap to read.
constexpr std::size_t kLongestTag = 32;
constexpr float kLargestSize = 500;

constexpr auto kNamedColors = std::to_array<std::pair<std::string_view, std::uint32_t>>({
    {"black", 0x000000},
    {"blue", 0x0000FF},
    {"cyan", 0x00FFFF},
    {"green", 0x008000},
    {"grey", 0x808080},
    {"magenta", 0xFF00FF},
    {"orange", 0xFFA500},
    {"purple", 0x800080},
    {"red", 0xFF0000},
    {"white", 0xFFFFFF},
    {"yellow", 0xFFFF00},
});

// Succeeds only if the number takes up the whole text. `from_chars` alone would read "12px" as 12.
template <class Number, class... Format>
std::optional<Number> ParseWhole(std::string_view text, Format... format) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, format...);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

std::optional<Color32> ParseHexColor(std::string_view digits) {
    // Up to four digits mean one for each channel, otherwise two. "F80" has three channels, while
    // five digits leave a remainder and are refused.
    const std::size_t perChannel = digits.size() <= 4 ? 1 : 2;
    const std::size_t count = digits.size() / perChannel;
    if (digits.size() % perChannel != 0 || count < 3 || count > 4) return std::nullopt;
    // Alpha stays at 255 when only three channels are given.
    std::array<std::uint8_t, 4> channels{0, 0, 0, 255};
    for (std::size_t i = 0; i < count; ++i) {
        const auto value = ParseWhole<std::uint8_t>(digits.substr(i * perChannel, perChannel), 16);
        if (!value) return std::nullopt;
        // Doubles the digit: A becomes AA, and F becomes the full 255.
        channels[i] = perChannel == 1 ? *value * 0x11 : *value;
    }
    return Color32{channels[0], channels[1], channels[2], channels[3]};
}

std::optional<Color32> ParseColor(std::string_view value) {
    if (value.starts_with('#')) return ParseHexColor(value.substr(1));
    for (const auto& [name, rgb] : kNamedColors) {
        if (name == value) return Color32::From(Color::Rgb(rgb));
    }
    return std::nullopt;
}

std::optional<float> ParseSize(std::string_view value) {
    const auto size = ParseWhole<float>(value, std::chars_format::fixed);
    // `from_chars` also accepts "inf" and "nan", and a NaN would pass through the clamp.
    if (!size || !std::isfinite(*size)) return std::nullopt;
    // The lower bound also keeps a tag's size apart from 0, which stands for no tag.
    return std::clamp(*size, 1.0f, kLargestSize);
}

/// The tags that are open at a point of the text.
class OpenTags {
public:
    /// Takes the tag at the start of `text` and gives its length, or 0 if there is none.
    std::size_t Read(std::string_view text) {
        const std::size_t close = text.substr(0, kLongestTag).find('>');
        if (close == std::string_view::npos) return 0;
        const std::string_view tag = text.substr(1, close - 1);
        const bool known = tag.starts_with('/') ? Close(tag.substr(1)) : Open(tag);
        return known ? close + 1 : 0;
    }

    MarkedCharacter Mark(char32_t code) const {
        MarkedCharacter character{.code = code, .bold = bold_ > 0, .italic = italic_ > 0};
        if (!colors_.empty()) character.color = colors_.back();
        if (!sizes_.empty()) character.size = sizes_.back();
        return character;
    }

private:
    // A value that could not be read leaves the stack alone, and the false makes its tag appear as
    // text.
    template <class T>
    static bool Push(std::vector<T>& stack, const std::optional<T>& value) {
        if (value) stack.push_back(*value);
        return value.has_value();
    }

    bool Open(std::string_view tag) {
        // Without "=", `find` gives `npos`, and adding one wraps to 0. The value is then the whole
        // tag, and `substr` stays in range.
        const std::string_view value = tag.substr(tag.find('=') + 1);
        if (tag.starts_with("color=")) return Push(colors_, ParseColor(value));
        if (tag.starts_with("size=")) return Push(sizes_, ParseSize(value));
        if (tag == "b") ++bold_;
        if (tag == "i") ++italic_;
        return tag == "b" || tag == "i";
    }

    bool Close(std::string_view name) {
        if (name == "color" && !colors_.empty()) colors_.pop_back();
        if (name == "size" && !sizes_.empty()) sizes_.pop_back();
        if (name == "b" && bold_ > 0) --bold_;
        if (name == "i" && italic_ > 0) --italic_;
        // Depends on the name alone, so that a closing tag with nothing to close still vanishes
        // from the text.
        return name == "color" || name == "size" || name == "b" || name == "i";
    }

    std::vector<Color32> colors_;
    std::vector<float> sizes_;
    // Counted, since tags of one kind may nest: in "<b><b>x</b>y</b>" the "y" is still bold.
    int bold_ = 0;
    int italic_ = 0;
};

}  // namespace

void ParseMarkup(std::string_view text, bool readTags, std::vector<MarkedCharacter>& characters) {
    characters.clear();
    OpenTags tags;
    for (std::size_t offset = 0; offset < text.size();) {
        const std::string_view rest = text.substr(offset);
        const bool mayBeTag = readTags && rest.front() == '<';
        // Must come before the reading of tags. It swallows the word joiner too, so that only the
        // bracket remains.
        if (mayBeTag && rest.starts_with(kEscapedBracket)) {
            characters.push_back(tags.Mark('<'));
            offset += kEscapedBracket.size();
        } else if (const std::size_t length = mayBeTag ? tags.Read(rest) : 0) {
            offset += length;
        } else {
            // `NextCharacter` moves `offset` on, which is what brings the loop to its end.
            characters.push_back(tags.Mark(NextCharacter(text, offset)));
        }
    }
}

std::string EscapeMarkup(std::string_view text) {
    std::string escaped;
    // Going byte by byte is enough, because in UTF-8 no byte of a longer character equals "<".
    for (const char byte : text) {
        if (byte == '<') {
            escaped += kEscapedBracket;
        } else {
            escaped += byte;
        }
    }
    return escaped;
}

std::string StripMarkup(std::string_view text) {
    std::vector<MarkedCharacter> characters;
    ParseMarkup(text, true, characters);
    std::string plain;
    for (const MarkedCharacter& character : characters) AppendCharacter(plain, character.code);
    return plain;
}

}  // namespace engine
