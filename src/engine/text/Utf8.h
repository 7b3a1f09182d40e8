#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

/// The character at byte `offset`, which moves past it. Bytes that are not UTF-8 read as U+FFFD.
char32_t NextCharacter(std::string_view text, std::size_t& offset);
void AppendCharacter(std::string& text, char32_t character);

std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);

}  // namespace engine
