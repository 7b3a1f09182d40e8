/*
 * Changes case, splits into rows and elements, and shortens, with lengths counted in characters
 * rather than bytes.
 */
#include "foundation/tools/StringExtensions.h"

#include "engine/culture/Culture.h"
#include "engine/culture/Strings.h"

namespace foundation::StringExtensions {

std::string ToFirstCharUpper(std::string_view s) {
    const std::string_view first = FirstCharacters(s, 1);
    return Culture::Current().ToUpper(first) + Culture::Current().ToLower(s.substr(first.size()));
}

Array2D<std::string> Split2DArray(std::string_view s, char split1, char split2) {
    static Array2D<std::string> cacheList;
    cacheList.clear();
    // Rows are cut first, then elements: "1,2;;3" with ',' and ';' gives {1, 2} and {3}.
    for (const std::string& row : Split(s, split2)) {
        if (!row.empty()) cacheList.push_back(Split(row, split1));
    }
    // A copy, so the next call's clearing leaves the caller's rows alone.
    return cacheList;
}

Array2D<std::string> SplitTwice(std::string_view s, char split1, char split2) {
    return Split2DArray(s, split2, split1);
}

std::string CapLength(std::string_view s, int max) {
    constexpr std::string_view kEllipsis = "...";
    // With a `max` of 8, "Hello world" keeps 5 characters and becomes "Hello...".
    if (max <= std::ssize(kEllipsis) || CharacterCount(s) <= static_cast<std::size_t>(max)) return std::string(s);
    return std::string(FirstCharacters(s, static_cast<std::size_t>(max) - kEllipsis.size())).append(kEllipsis);
}

}  // namespace foundation::StringExtensions
