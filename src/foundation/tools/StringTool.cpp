/*
 * Turns numbers into display texts: clock times, rank endings, percentages and shortened amounts.
 * `Format` picks the form by type through `FormatUnsigned` and then adds the plus sign.
 * `FormatKMBT` and `FormatShort` share the suffix table in `Shortened` and fall back to a rounded
 * whole number when it returns nothing.
 */
#include "foundation/tools/StringTool.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <regex>

#include "engine/culture/Culture.h"
#include "engine/culture/Strings.h"

namespace foundation::StringTool {
namespace {

constexpr float kSecondsPerMinute = 60;
constexpr float kMinutesPerHour = 60;
constexpr float kSecondsPerHour = kSecondsPerMinute * kMinutesPerHour;

struct Suffix {
    double from, unit;
    char letter;
};
// Largest first, since the first match wins. K starts at 9999, not at its unit: 9998 is written
// out, while 9999 is divided by 1000.
constexpr Suffix kSuffixes[] = {{1e12, 1e12, 'T'}, {1e9, 1e9, 'B'}, {1e6, 1e6, 'M'}, {9999, 1e3, 'K'}};
constexpr double kExponentFrom = 1e15;

template <class Real>
std::string Rounded(Real value, std::string_view format = {}) {
    return Culture::Current().Format(std::rint(value), format);
}

/// With all its digits, where the general form of a float would turn to an exponent.
std::string WholeNumber(float value, std::string_view format = {}) {
    return Rounded(double{value}, format);
}

// Callers pass floored values, so nothing lies between 9 and 10.
std::string TwoDigits(float number) {
    return (number <= 9 ? "0" : "") + WholeNumber(number);
}

/// Nothing for a `magnitude` too small to need shortening.
template <class Real>
std::optional<std::string> Shortened(Real value, Real magnitude, std::string_view format) {
    // Tested from the top down. `magnitude` only picks the branch, while `value` is what gets
    // written, with its sign.
    if (magnitude >= std::numeric_limits<Real>::max()) return "MAX";
    if (magnitude >= static_cast<Real>(kExponentFrom)) {
        // The exponent loses its sign and its leading zeros.
        static const std::regex regex_KMBT_FIXED2(R"(E\+0*)");
        return std::regex_replace(Culture::Current().Format(value, "E1"), regex_KMBT_FIXED2, "E");
    }
    for (const auto& [from, unit, letter] : kSuffixes) {
        if (magnitude >= static_cast<Real>(from)) {
            return Culture::Current().Format(value / static_cast<Real>(unit), format) + letter;
        }
    }
    return std::nullopt;
}

std::string FormatUnsigned(float value, VALUE_TYPE type) {
    switch (type) {
        case VALUE_TYPE::INTEGER:
            return Rounded(value);
        case VALUE_TYPE::FIXED_1:
            return Culture::Current().Format(value, "F1");
        case VALUE_TYPE::FIXED_2:
            return Culture::Current().Format(value, "F2");
        case VALUE_TYPE::TIMER:
        case VALUE_TYPE::TIMER_FULL:
            return ParseTimer(value, type == VALUE_TYPE::TIMER_FULL);
        // 0.256 becomes 25.6 and then "26%".
        case VALUE_TYPE::PERCENTAGE:
            return WholeNumber(value * 100) + "%";
        case VALUE_TYPE::KMBT_FIXED2:
            return FormatShort(value, "F2");
        case VALUE_TYPE::THOUSAND_SEPARATOR:
            return WholeNumber(value, "N0");
        default:
            return {};
    }
}

}  // namespace

std::string ParseTimer(float timer, bool isFullTimer) {
    // For 3930 seconds this is 1 hour; the remaining 330 seconds give 5 minutes, and 30 seconds
    // are left. The short form folds the hour back in as 5 + 60 * 1 = 65. Flooring keeps 59.7
    // seconds from showing as 60.
    const float hours = std::floor(timer / kSecondsPerHour);
    const float minutes = std::floor(std::fmod(timer, kSecondsPerHour) / kSecondsPerMinute);
    const std::string seconds = TwoDigits(std::floor(std::fmod(timer, kSecondsPerMinute)));
    if (isFullTimer) return WholeNumber(hours) + ":" + TwoDigits(minutes) + ":" + seconds;
    return TwoDigits(minutes + kMinutesPerHour * hours) + ":" + seconds;
}

std::string GetRankStringSuffix(int rank) {
    constexpr const char* kByLastDigit[] = {"th", "st", "nd", "rd"};
    rank = std::max(rank, 1);
    // The tens digit is 1 for 11 to 13 and for 112, which take "th" whatever the last digit. Last
    // digits from 4 up lie beyond the table and take it too.
    const bool isTeen = rank / 10 % 10 == 1;
    return isTeen || rank % 10 >= std::ssize(kByLastDigit) ? "th" : kByLastDigit[rank % 10];
}

std::string FormatKMBT(double _value, std::string_view format, bool showSymbol) {
    // The absolute value lets negatives shorten too: -12500 with "F2" gives "-12.50K".
    const auto shortened = Shortened(_value, std::abs(_value), format);
    return (showSymbol && _value > 0 ? "+" : "") + (shortened ? *shortened : Rounded(_value));
}

std::string FormatShort(float value, std::string_view format) {
    const auto shortened = Shortened(value, value, format);
    return shortened ? *shortened : WholeNumber(value);
}

std::string Format(float value, VALUE_TYPE type, bool showSymbol) {
    const std::string text = FormatUnsigned(value, type);
    return showSymbol && value >= 0 ? "+" + text : text;
}

std::vector<std::string> SplitArray(std::string_view s, int charSize) {
    std::vector<std::string> pieces;
    while (!s.empty()) {
        // At least one character is asked for each round, or the loop would not end. The prefix is
        // dropped by the piece's size in bytes, as a character may take several.
        pieces.emplace_back(FirstCharacters(s, static_cast<std::size_t>(std::max(charSize, 1))));
        s.remove_prefix(pieces.back().size());
    }
    return pieces;
}

}  // namespace foundation::StringTool
