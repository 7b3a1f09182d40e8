/*
 * Numbers, letter case and sorting are checked against the customs of several languages, each
 * asked for by name. The later tests use the current culture, which comes from the environment of
 * the device until one is set, and which `FormatText` follows when it fills in numbers.
 */
#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/culture/Culture.h"
#include "engine/culture/FormatText.h"

namespace engine {
namespace {

TEST(Culture, WritesFloats) {
    // Without a format a float gets at most 7 digits, so 12345678 turns to an exponent. Rounding
    // goes by the decimal digits: 1.005f is stored slightly below 1.005 and still gives 1.01. With
    // E1, 9.96 rounds up to 10.0, which moves the exponent from 20 to 21.
    const struct {
        const char* culture;
        float value;
        const char* format;
        const char* text;
    } cases[] = {
        {"en", 0.1f, "", "0.1"},
        {"en", 1234567, "", "1234567"},
        {"en", 12345678, "", "1.234568E+07"},
        {"en", -0.0f, "", "0"},
        {"ru", -1.5f, "", "-1,5"},
        {"en", 1.005f, "F2", "1.01"},
        {"en", -0.001f, "F2", "0.00"},
        {"pt-BR", 1234, "F1", "1234,0"},
        {"en", 1234567, "N0", "1,234,567"},
        {"es", 1234, "N0", "1.234"},
        {"ar-EG", 12.5f, "F1", "12.5"},
        {"sv", -2, "F0", "-2"},
        {"en", 1.5e15f, "E1", "1.5E+015"},
        {"de", 9.96e20f, "E1", "1,0E+021"},
    };
    for (const auto& c : cases) EXPECT_EQ(Culture::Named(c.culture).Format(c.value, c.format), c.text);
}

TEST(Culture, WritesMoneyWithoutBinaryNoiseOrExponent) {
    // The sum is stored as 0.30000000000000004.
    EXPECT_EQ(Culture::Named("en").FormatDecimal(0.1 + 0.2), "0.3");
    EXPECT_EQ(Culture::Named("id").FormatDecimal(0.000012), "0,000012");
    EXPECT_EQ(Culture::Named("en").FormatDecimal(1200), "1200");
}

TEST(Culture, ParsesByItsOwnSeparators) {
    const Culture& english = Culture::Named("en");
    EXPECT_EQ(english.ParseDouble(" +1,234.5 "), 1234.5);
    EXPECT_EQ(english.ParseDouble("-1e3"), -1000);
    EXPECT_EQ(Culture::Named("de").ParseDouble("1.234,5"), 1234.5);
    // The point is no separator in Russian, so the text is refused rather than read as 15.
    EXPECT_FALSE(Culture::Named("ru").ParseDouble("1.5"));
    for (const char* text : {"", "x", "1x", "1.2.3", "nan", "inf", "+-1", "1e999"}) {
        EXPECT_FALSE(english.ParseDouble(text)) << text;
    }
    // Each number is too large for its type: a float ends near 3.4e38 and an int at 2147483647.
    // The same 3000000000 fits a long.
    EXPECT_FALSE(english.ParseFloat("1e39"));
    EXPECT_FALSE(english.ParseInt("3000000000"));
    EXPECT_FALSE(english.ParseInt("1.0"));
    EXPECT_EQ(english.ParseLong("3000000000"), 3000000000);
}

TEST(Culture, ChangesCaseAndSorts) {
    EXPECT_EQ(Culture::Named("tr").ToUpper("iş"), "İŞ");
    EXPECT_EQ(Culture::Named("en").ToLower("ПРИВЕТ"), "привет");
    // By character codes "Banana" would come first, as capitals precede small letters.
    EXPECT_LT(Culture::Named("en").Compare("apple", "Banana"), 0);
    // Swedish places ä after z.
    EXPECT_GT(Culture::Named("sv").Compare("ä", "z"), 0);
}

TEST(Culture, FollowsTheDeviceUntilAnotherIsSet) {
    setenv("LC_ALL", "zh_TW.UTF-8", 1);
    EXPECT_EQ(Culture::Current().language(), "zh");
    // The script is not in the setting; it follows from the region, Taiwan.
    EXPECT_EQ(Culture::Current().script(), "Hant");
    Culture::SetCurrent("pt-BR");
    EXPECT_EQ(Culture::Current().languageName(), "Portuguese");
    EXPECT_EQ(FormatText("{1} {0}", 1.5f, "R$"), "R$ 1,5");
}

TEST(Culture, ADeviceWithoutALanguageIsEnglish) {
    setenv("LC_ALL", "C.UTF-8", 1);
    EXPECT_EQ(Culture::Current().language(), "en");
    EXPECT_EQ(Culture::Current().Format(1234, "N0"), "1,234");
}

TEST(FormatText, LeavesWhatItCannotFill) {
    EXPECT_EQ(FormatText("{0}{0} {{0}} {{{0}}}", "a"), "aa {0} {a}");
    // With a single argument, `{1}` has nothing to fill it and stays. `{0}` is replaced by the
    // text "{0}", which is not filled a second time.
    EXPECT_EQ(FormatText("{1} {x} {} } {0} {0", "{0}"), "{1} {x} {} } {0} {0");
}

}  // namespace
}  // namespace engine
