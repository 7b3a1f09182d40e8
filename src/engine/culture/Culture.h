#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// How the people of one language and region write numbers, change case and sort. All texts are UTF-8.
class Culture {
public:
    /// The device's culture, unless another was set. A device that names none is American English.
    static const Culture& Current();
    /// Puts a named culture in the place of the device's, and with it the device's language.
    static void SetCurrent(std::string_view name);
    /// By a name such as "en", "pt-BR" or "zh_TW". It lasts as long as the process.
    static const Culture& Named(std::string_view name);

    /// The ISO 639 code: "zh".
    const std::string& language() const;
    /// The ISO 15924 code of the script that the culture is written in: "Hans" or "Hant" for Chinese.
    const std::string& script() const;
    /// The ISO 3166 code, or empty when the name has none.
    const std::string& region() const;
    /// The language's name in English: "Chinese".
    std::string languageName() const;

    /// `format` is a letter and a count of decimals (default 2): "F1" fixed, "N0" fixed with group separators,
    /// "E1" as in 1.5E+015. Halves round away from zero. Anything else gives the general form: up to 7 significant
    /// digits of a float or 15 of a double, no groups, and an exponent only where they do not suffice.
    std::string Format(float value, std::string_view format = {}) const;
    std::string Format(double value, std::string_view format = {}) const;
    template <std::integral Integer>
    std::string Format(Integer value, std::string_view format = {}) const {
        return FormatDigits(std::to_string(value), format);
    }
    /// Up to 15 significant digits and never an exponent, so that 0.1 + 0.2 reads 0.3: for amounts of money.
    std::string FormatDecimal(double value) const;

    // Each takes white space around the number, and gives nothing for other text or a number out of range.
    // Only the real numbers may have group separators, decimals and an exponent.
    std::optional<int> ParseInt(std::string_view text) const;
    std::optional<std::int64_t> ParseLong(std::string_view text) const;
    std::optional<float> ParseFloat(std::string_view text) const;
    std::optional<double> ParseDouble(std::string_view text) const;

    std::string ToUpper(std::string_view text) const;
    std::string ToLower(std::string_view text) const;
    /// Below 0 when a dictionary lists `a` before `b`, above 0 when after.
    int Compare(std::string_view a, std::string_view b) const;

    explicit Culture(std::string_view name);
    ~Culture();

private:
    struct Rules;

    std::string FormatReal(double value, int significantDigits, std::string_view format) const;
    std::string FormatDigits(const std::string& digits, std::string_view format) const;

    std::unique_ptr<Rules> rules_;
};

}  // namespace engine
