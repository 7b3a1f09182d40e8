#include <set>

#include <gmock/gmock.h>

#include "engine/text/Font.h"
#include "engine/text/Utf8.h"
#include "foundation/csv/CsvHelper.h"
#include "foundation/i18n/I18N.h"

namespace foundation {
namespace {

using enum LanguageCode;

std::set<std::string> PlaceholdersIn(const std::string& text) {
    std::set<std::string> placeholders;
    for (auto at = text.find('{'); at != std::string::npos; at = text.find('{', at + 1)) {
        placeholders.insert(text.substr(at, text.find('}', at) - at));
    }
    return placeholders;
}

bool CanBeDrawn(const std::string& text) {
    return std::ranges::none_of(DecodeUtf8(text),
                                [](char32_t c) { return c != '\n' && Font::Default().GlyphOf(c).missing; });
}

TEST(ShippedWords, EveryKeyHasOneRowWithAllLanguagesAndTheSamePlaceholders) {
    ASSERT_THAT(I18N::Instance().availableLangs(), testing::ElementsAre(EN, ZH, ID, PT, RU));
    const auto& rows = CsvHelper::Get("words")->RawDataList();
    std::set<std::string> keys;
    for (const CsvTable::Row& row : std::span(rows).subspan(2)) {
        SCOPED_TRACE(row.front());
        EXPECT_TRUE(keys.insert(row.front()).second) << "the key has two rows";
        EXPECT_EQ(row.size(), rows.front().size()) << "a language is missing, or a comma stands outside quotes";
        for (const std::string& text : std::span(row).subspan(1)) {
            EXPECT_NE(text, "");
            EXPECT_EQ(PlaceholdersIn(text), PlaceholdersIn(row[1])) << text;
            EXPECT_TRUE(CanBeDrawn(text)) << text;
        }
    }
}

}  // namespace
}  // namespace foundation
