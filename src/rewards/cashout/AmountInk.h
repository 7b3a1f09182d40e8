// The colours that the amounts of both balances are written in.
#pragma once

#include <string_view>

#include "engine/ui/Text.h"
#include "rewards/Floor.h"

namespace rewards::AmountInk {

inline constexpr Color kOffered = Color::Rgb(0x9B4828);
inline constexpr Color kUsedUp = Color::Rgb(0xABABAB);

/// Colours `amount`, and lets the toggle on `cell` be chosen only while it is not used up.
void ShowUsedUp(const Object& cell, Text& amount, bool usedUp);
/// From "#RRGGBB" in either case; any other text gives a grey.
Color FromHtml(std::string_view hex);

}  // namespace rewards::AmountInk
