/*
 * Writes far more analytics than a small journal would hold, then reads the folder back to see
 * that its size is bounded and that the newest event is intact.
 */
#include <gmock/gmock.h>

#include "engine/culture/Strings.h"
#include "engine/store/Files.h"
#include "engine/store/TempFolder.h"
#include "standins/reporting/JournalAnalytics.h"

namespace standins {
namespace {

TEST(JournalAnalytics, KeepsTheNewestEventsWithinItsBound) {
    const TempFolder folder;
    JournalAnalytics analytics(folder.path());
    analytics.SetSuperProperties({{"channel", std::string(10'000, 'x')}});
    // The channel goes along with each event, so 500 of them come to at least 5 MB.
    for (int i = 0; i < 500; ++i) analytics.Track("Drop", {{"count", i}});

    std::uintmax_t bytes = 0;
    // Counts all files in the folder, not just the one read below.
    for (const auto& file : std::filesystem::directory_iterator(folder.path())) bytes += file.file_size();
    EXPECT_LE(bytes, 2 * Journal::kMostBytes);

    const auto lines = Split(Trim(ReadWholeFile(folder.path() / "analytics.jsonl").value()), '\n');
    const JsonValue last = JsonValue::Parse(lines.back());
    EXPECT_EQ(last["event"], "Drop");
    EXPECT_EQ(last["properties"]["count"], 499);
    EXPECT_TRUE(last["properties"]["channel"].IsText());
}

}  // namespace
}  // namespace standins
