#pragma once

#include <string>
#include <string_view>
#include <vector>

// Operations on UTF-8 texts that are the same in every culture.
namespace engine {

/// Without the ASCII white space at both ends.
std::string_view Trim(std::string_view text);
/// Every `from`, left to right; an empty `from` changes nothing.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
/// Keeps empty pieces, so the empty text gives one.
std::vector<std::string> Split(std::string_view text, char separator);
/// Only ASCII letters count as equal to their other case: for names and keys.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

/// How many characters (code points) the text has, not how many bytes.
std::size_t CharacterCount(std::string_view text);
/// The first `count` characters, or all that there are.
std::string_view FirstCharacters(std::string_view text, std::size_t count);

}  // namespace engine
