/*
 * Turns UTF-8 into code points and back with ICU's macros; the whole-string functions loop over
 * the single-character ones.
 */
#include "engine/text/Utf8.h"

#include <array>
#include <cstdint>

#include <unicode/utf8.h>

namespace engine {

// `offset` must lie before the end of `text`, since the macro reads a byte before it compares.
char32_t NextCharacter(std::string_view text, std::size_t& offset) {
    UChar32 character = 0;
    // NOLINTNEXTLINE(bugprone-inc-dec-in-conditions): inside ICU's macro
    U8_NEXT_OR_FFFD(reinterpret_cast<const std::uint8_t*>(text.data()), offset, text.size(), character);
    return static_cast<char32_t>(character);
}

void AppendCharacter(std::string& text, char32_t character) {
    constexpr char32_t kLast = 0x10FFFF;
    constexpr char32_t kReplacement = 0xFFFD;
    // The macro below does not check its input, so what has no UTF-8 form is replaced first.
    if (character > kLast || U_IS_SURROGATE(character)) character = kReplacement;
    std::array<char, U8_MAX_LENGTH> bytes{};
    std::size_t length = 0;
    U8_APPEND_UNSAFE(bytes, length, character);
    text.append(bytes.data(), length);
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    // Even bad input moves `offset` by at least one byte, so the loop ends.
    for (std::size_t offset = 0; offset < text.size();) characters += NextCharacter(text, offset);
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) AppendCharacter(text, character);
    return text;
}

}  // namespace engine
