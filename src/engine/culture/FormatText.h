#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/culture/Culture.h"

namespace engine {

/// A text as it is, or a number in the general form of the current culture.
template <class T>
std::string ToText(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_same_v<T, char>) {
        return std::string(1, value);
    } else if constexpr (std::is_arithmetic_v<T>) {
        return Culture::Current().Format(value);
    } else {
        return std::string(value);
    }
}

/// Fills "{0}", "{1}" and so on; "{{" and "}}" give one brace. The pattern may come from a translator, so a
/// placeholder without a value and a stray brace are no errors: they stay as they are written.
std::string FillPlaceholders(std::string_view pattern, const std::vector<std::string>& values);

/// `FillPlaceholders` with the `ToText` of each value.
template <class... Values>
std::string FormatText(std::string_view pattern, const Values&... values) {
    return FillPlaceholders(pattern, {ToText(values)...});
}

}  // namespace engine
