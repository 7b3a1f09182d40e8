#pragma once

#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "foundation/Floor.h"

namespace foundation::ColorExtend {

/// "RRGGBBAA", in upper case.
std::string ToHex(const Color& colour);
/// From "RRGGBBAA" with or without "#". A shorter text is filled up with "F", so "F00" is not red.
/// Throws `std::invalid_argument` for a digit that is not hexadecimal.
Color FromHex(std::string_view hex);

}  // namespace foundation::ColorExtend
