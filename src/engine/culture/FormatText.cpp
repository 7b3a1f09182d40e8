#include "engine/culture/FormatText.h"

#include <charconv>

namespace engine {
namespace {

/// The value that a placeholder at the start of `rest` stands for, if there is one.
const std::string* ValueAt(std::string_view rest, const std::vector<std::string>& values) {
    if (!rest.starts_with('{')) return nullptr;
    const char* const end = rest.data() + rest.size();
    std::size_t index = 0;
    const auto [after, error] = std::from_chars(rest.data() + 1, end, index);
    return error == std::errc() && after != end && *after == '}' && index < values.size() ? &values[index] : nullptr;
}

}  // namespace

std::string FillPlaceholders(std::string_view pattern, const std::vector<std::string>& values) {
    std::string result;
    while (!pattern.empty()) {
        if (const std::string* value = ValueAt(pattern, values)) {
            result += *value;
            pattern.remove_prefix(pattern.find('}') + 1);
        } else {
            result += pattern.front();
            pattern.remove_prefix(pattern.starts_with("{{") || pattern.starts_with("}}") ? 2 : 1);
        }
    }
    return result;
}

}  // namespace engine
