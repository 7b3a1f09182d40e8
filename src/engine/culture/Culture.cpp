/*
 * Formats, parses, compares and changes the case of text by the rules of a locale, using ICU. A
 * Culture is built once per name, kept in a shared map, and reused by Named and Current. Numbers
 * are first cut to a decimal string of limited precision, and ICU then rounds and decorates that
 * string, not the binary value. Parsing goes the other way: the culture's separators are turned
 * into plain notation for from_chars.
 */
#include "engine/culture/Culture.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>

#include <fmt/format.h>
#include <unicode/coll.h>
#include <unicode/dcfmtsym.h>
#include <unicode/numberformatter.h>
#include <unicode/numsys.h>

#include "engine/core/Lasting.h"
#include "engine/culture/Strings.h"

namespace engine {
namespace {

namespace number = icu::number;
using Symbols = icu::DecimalFormatSymbols;

constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;
constexpr int kDefaultDecimals = 2;
constexpr int kMostDecimals = 99;
constexpr int kExponentDigits = 3;

// The map's nodes do not move when it grows, so current and the references that Named returns stay
// valid.
struct Cultures {
    std::map<std::string, Culture, std::less<>> named;
    const Culture* current = nullptr;
};

std::string Narrow(const icu::UnicodeString& text) {
    std::string result;
    return text.toUTF8String(result);
}

icu::UnicodeString Widen(std::string_view text) {
    return icu::UnicodeString::fromUTF8(text);
}

/// Every culture gets the digits and signs that the game's fonts have.
Symbols DrawableSymbols(const icu::Locale& locale) {
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::NumberingSystem> latin(icu::NumberingSystem::createInstanceByName("latn", status));
    Symbols symbols(locale, *latin, status);
    symbols.setSymbol(Symbols::kMinusSignSymbol, u"-");
    symbols.setSymbol(Symbols::kPlusSignSymbol, u"+");
    symbols.setSymbol(Symbols::kExponentialSymbol, u"E");
    // Exchanges the narrow no-break space for the ordinary one. The constructor keeps the result
    // as the group separator, so ParseDouble can read back what Format has grouped.
    if (symbols.getSymbol(Symbols::kGroupingSeparatorSymbol) == u"\u202F") {
        symbols.setSymbol(Symbols::kGroupingSeparatorSymbol, u"\u00A0");
    }
    return symbols;
}

std::string Write(const number::LocalizedNumberFormatter& formatter, const std::string& digits) {
    UErrorCode status = U_ZERO_ERROR;
    return Narrow(formatter.formatDecimal(digits, status).toString(status));
}

template <class Number>
std::optional<Number> ParsePlain(std::string_view text) {
    text = Trim(text);
    // from_chars accepts a minus but no plus. The second test keeps "+-5" from passing as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "12a", an empty text and a number out of range all give
    // nothing.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

bool IsNamedFormat(std::string_view format) {
    return !format.empty() && std::string_view("FfNnEe").find(format.front()) != std::string_view::npos;
}

}  // namespace

struct Culture::Rules {
    icu::Locale locale;
    std::string language, script, region, decimalSeparator, groupSeparator;
    number::LocalizedNumberFormatter plain;
    /// Made at the first comparison: it is costly, and few runs sort anything.
    std::unique_ptr<icu::Collator> collator;
};

Culture::Culture(std::string_view name) : rules_(std::make_unique<Rules>()) {
    rules_->locale = icu::Locale::createCanonical(std::string(name).c_str());
    UErrorCode status = U_ZERO_ERROR;
    // Likely subtags supply a script that the name leaves out, such as Hant for zh_TW. The region
    // is read from the original locale, so it stays empty for a plain "en".
    icu::Locale likely = rules_->locale;
    likely.addLikelySubtags(status);
    rules_->language = rules_->locale.getLanguage();
    rules_->script = likely.getScript();
    rules_->region = rules_->locale.getCountry();

    const Symbols symbols = DrawableSymbols(rules_->locale);
    rules_->decimalSeparator = Narrow(symbols.getSymbol(Symbols::kDecimalSeparatorSymbol));
    rules_->groupSeparator = Narrow(symbols.getSymbol(Symbols::kGroupingSeparatorSymbol));
    // The base that the formatting methods refine. Its sign rule shows no minus on a result that
    // rounds to zero, so -0.001 with two decimals is "0.00"; halves round away from zero.
    rules_->plain = number::NumberFormatter::withLocale(rules_->locale)
                        .symbols(symbols)
                        .grouping(UNUM_GROUPING_OFF)
                        .sign(UNUM_SIGN_NEGATIVE)
                        .roundingMode(UNUM_ROUND_HALFUP);
}

// Defined here because destroying the pointer needs the complete Rules type.
Culture::~Culture() = default;

const Culture& Culture::Current() {
    if (!Lasting<Cultures>().current) {
        const icu::Locale& device = icu::Locale::getDefault();
        const std::string_view name = device.getBaseName();
        // A device without a real locale falls back to American English.
        SetCurrent(name.empty() || name == "c" || name.ends_with("POSIX") ? "en_US" : name);
    }
    return *Lasting<Cultures>().current;
}

void Culture::SetCurrent(std::string_view name) {
    Lasting<Cultures>().current = &Named(name);
}

const Culture& Culture::Named(std::string_view name) {
    // Builds a Culture only if the name is new. The key is the spelling as given, so "en-US" and
    // "en_US" get separate entries.
    return Lasting<Cultures>().named.try_emplace(std::string(name), name).first->second;
}

const std::string& Culture::language() const {
    return rules_->language;
}

const std::string& Culture::script() const {
    return rules_->script;
}

const std::string& Culture::region() const {
    return rules_->region;
}

std::string Culture::languageName() const {
    icu::UnicodeString name;
    return Narrow(rules_->locale.getDisplayLanguage(icu::Locale::getEnglish(), name));
}

std::string Culture::Format(float value, std::string_view format) const {
    return FormatReal(value, kFloatDigits, format);
}

std::string Culture::Format(double value, std::string_view format) const {
    return FormatReal(value, kDoubleDigits, format);
}

std::string Culture::FormatDecimal(double value) const {
    if (!std::isfinite(value)) return Format(value);
    // The digits may carry an exponent, as in "1E+20"; unlimited precision makes ICU write them
    // out in full without rounding further.
    return Write(rules_->plain.precision(number::Precision::unlimited()), fmt::format("{:.{}G}", value, kDoubleDigits));
}

std::string Culture::FormatReal(double value, int significantDigits, std::string_view format) const {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Cutting to the digits that the type really holds comes first, so that 1.005f is a half and rounds up.
    return FormatDigits(value == 0 ? "0" : fmt::format("{:.{}G}", value, significantDigits), format);
}

std::string Culture::FormatDigits(const std::string& digits, std::string_view format) const {
    // Other formats, the empty one included, keep the digits as they are, even an exponent, and
    // change only the decimal point.
    if (!IsNamedFormat(format)) return Replace(digits, ".", rules_->decimalSeparator);

    // "F" gives 2 decimals, "F0" none, "F-3" none and "N150" 99.
    const int decimals = std::clamp(ParsePlain<int>(format.substr(1)).value_or(kDefaultDecimals), 0, kMostDecimals);
    auto formatter = rules_->plain.precision(number::Precision::fixedFraction(decimals));
    if (format.front() == 'N' || format.front() == 'n') {
        // Groups four-digit numbers too, even in locales that by default start at five digits.
        formatter = formatter.grouping(UNUM_GROUPING_ON_ALIGNED);
    } else if (format.front() == 'E' || format.front() == 'e') {
        // With "E2", 1234.5 becomes 1.23E+003, with the culture's own decimal separator.
        formatter = formatter.notation(number::Notation::scientific()
                                           .withMinExponentDigits(kExponentDigits)
                                           .withExponentSignDisplay(UNUM_SIGN_ALWAYS));
    }
    return Write(formatter, digits);
}

std::optional<int> Culture::ParseInt(std::string_view text) const {
    return ParsePlain<int>(text);
}

std::optional<std::int64_t> Culture::ParseLong(std::string_view text) const {
    return ParsePlain<std::int64_t>(text);
}

std::optional<float> Culture::ParseFloat(std::string_view text) const {
    const auto value = ParseDouble(text);
    // Checked before the cast, since a double beyond the range of float cannot be converted
    // meaningfully.
    if (!value || std::abs(*value) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(*value);
}

std::optional<double> Culture::ParseDouble(std::string_view text) const {
    const auto separator = text.find(rules_->decimalSeparator);
    // Group separators are removed only before the decimal separator. In German, "1.234,5" becomes
    // "1234" and then "1234.5".
    std::string plain = Replace(text.substr(0, separator), rules_->groupSeparator, "");
    // A point still left here is not this culture's separator: French rejects "1.5", as it expects
    // a comma.
    if (plain.find('.') != std::string::npos) return std::nullopt;
    if (separator != std::string_view::npos) {
        plain.append(".").append(text.substr(separator + rules_->decimalSeparator.size()));
    }
    const auto value = ParsePlain<double>(plain);
    // from_chars also reads "inf" and "nan", which do not count as numbers here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::string Culture::ToUpper(std::string_view text) const {
    // The locale matters: Turkish turns "i" into a dotted capital.
    return Narrow(Widen(text).toUpper(rules_->locale));
}

std::string Culture::ToLower(std::string_view text) const {
    return Narrow(Widen(text).toLower(rules_->locale));
}

int Culture::Compare(std::string_view a, std::string_view b) const {
    UErrorCode status = U_ZERO_ERROR;
    if (!rules_->collator) rules_->collator.reset(icu::Collator::createInstance(rules_->locale, status));
    // Without a collator, the order falls back to that of the bytes.
    return rules_->collator ? rules_->collator->compareUTF8(a, b, status) : a.compare(b);
}

}  // namespace engine
