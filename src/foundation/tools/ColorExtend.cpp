/*
 * Converts colours to and from eight hexadecimal digits, red first and alpha last.
 */
#include "foundation/tools/ColorExtend.h"

#include <charconv>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/culture/Strings.h"

namespace foundation::ColorExtend {

std::string ToHex(const Color& colour) {
    const Color32 bytes = Color32::From(colour);
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", bytes.r, bytes.g, bytes.b, bytes.a);
}

Color FromHex(std::string_view hex) {
    constexpr std::size_t kDigits = 8;
    std::string digits = hex.starts_with('#') ? Replace(hex, "#", "") : std::string(hex);
    // Cuts a longer text as well as filling a shorter one: "F00" becomes "F00FFFFF", which is red
    // F0, green 0F, blue FF.
    digits.resize(kDigits, 'F');
    std::uint32_t rgba = 0;
    // Parsing stops at a bad digit, short of the end.
    if (std::from_chars(digits.data(), digits.data() + kDigits, rgba, 16).ptr != digits.data() + kDigits) {
        throw std::invalid_argument(fmt::format("\"{}\" is no hexadecimal colour", hex));
    }
    return Color::Rgb(rgba >> 8, static_cast<float>(rgba & 0xFF) / 255);
}

}  // namespace foundation::ColorExtend
