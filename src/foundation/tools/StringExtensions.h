#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/Floor.h"

namespace foundation {

/// An array of rows, which may differ in length.
template <class T>
using Array2D = std::vector<std::vector<T>>;

namespace StringExtensions {

/// The first character in upper case and the rest in lower case, by the current culture.
std::string ToFirstCharUpper(std::string_view s);
/// Rows at `split2` and their elements at `split1`. Empty rows are passed over; empty elements are kept.
Array2D<std::string> Split2DArray(std::string_view s, char split1, char split2);
/// Rows at `split1` and their elements at `split2`.
Array2D<std::string> SplitTwice(std::string_view s, char split1, char split2);
/// Cut to `max` characters, the last three of them "...". A `max` below 4 cuts nothing.
std::string CapLength(std::string_view s, int max);

}  // namespace StringExtensions
}  // namespace foundation
