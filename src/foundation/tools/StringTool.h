#pragma once

#include "foundation/tools/StringExtensions.h"

/// Numbers as display texts, in the current culture. Whole numbers are rounded with halves to even.
namespace foundation::StringTool {

enum class VALUE_TYPE {
    INTEGER,
    FIXED_2,
    TIMER,
    TIMER_FULL,
    PERCENTAGE,
    KMBT_FIXED2,
    THOUSAND_SEPARATOR,
    FIXED_1,
    /// The empty text, for callers that write their own.
    CUSTOMER,
};

/// Seconds as "65:30", or in full as "1:05:30".
std::string ParseTimer(float timer, bool isFullTimer);
/// The English ending of a rank: "st" for 1 and 21, "th" for 11. Ranks below 1 count as first.
std::string GetRankStringSuffix(int rank);
/// The short form, as in "1.23M", with the number before the suffix in `format`; "+" only goes before a value above 0.
std::string FormatKMBT(double _value, std::string_view format, bool showSymbol = false);
/// The short form in single precision. It leaves negative values unshortened.
std::string FormatShort(float value, std::string_view format);
/// With `showSymbol`, "+" goes before a value of 0 or more.
std::string Format(float value, VALUE_TYPE type, bool showSymbol = false);
/// Consecutive pieces of `charSize` characters (at least 1); the last may be shorter.
std::vector<std::string> SplitArray(std::string_view s, int charSize);

using StringExtensions::CapLength;

}  // namespace foundation::StringTool
