/*
 * Checks the judgement of levels on invented censuses, without running the game. One test lays a
 * different leak over the same quiet run in each row and compares the faults; the other finds the
 * length from which a run is judged.
 */
#include <gmock/gmock.h>

#include "tests/soak/Levels.h"

namespace soak {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A run of four hours, checked every three minutes, in which the cash-out windows are first met in its third quarter,
/// and then stay.
Census Quiet(int check) {
    Census census{.objects = 930, .windows = {{"UIGameMain", 80}}, .tweens = 12, .tasks = 6, .megabytes = 60};
    if (check >= 45) census.windows.insert({{"UIRBWithdrawCash", 243}, {"UIRBWithdraw", 75}, {"UIGuideTutorial", 74}});
    // Check 75 lies in the last quarter, 60 to 79. The window's first count of 20 is taken off
    // again, so the level stays flat.
    if (check >= 75) census.windows["UIWithdrawSuccess"] = 20;
    return census;
}

TEST(Levels, WindowsBuiltOnceHoweverLateAreNoGrowthButALeakIsWhereverItIs) {
    using Leak = void (*)(Census&, int check);
    // With 80 checks, the medians of a steadily growing count fall on checks 30 and 70. Three
    // objects a check thus give 90 against 210, and the rise of 120 exceeds the slack of 100.
    // Faults must be listed in the order in which JudgeLevels goes through its kinds.
    const struct {
        const char* leak;
        Leak add;
        std::vector<std::string> faults;
    } rows[] = {
        {"none", [](Census&, int) {}, {}},
        {"three objects a check outside the windows",
         [](Census& census, int check) { census.objects += 3 * check; },
         {"objects keep growing"}},
        {"five objects a check in a window met late",
         [](Census& census, int check) {
             // Adds nothing at check 45, so the first count stays 243. By check 70 the window has
             // grown by 125.
             if (check >= 45) census.windows["UIRBWithdrawCash"] += 5 * (check - 45);
         },
         {"objects keep growing"}},
        // A window is known by its name, as the game makes only one of each.
        {"another copy of a window at every check",
         [](Census& census, int check) { census.windows["UIGameMain"] += 80 * check; },
         {"objects keep growing"}},
        {"a tween every fourth check and a tenth of a megabyte a check",
         [](Census& census, int check) {
             // Whole-number division adds 7 tweens at check 30 and 17 at check 70, a rise of 10
             // against a slack of 8. The heap rises by 4 against a slack of 2.
             census.tweens += check / 4;
             census.megabytes += check / 10.0;
         },
         {"tweens keep growing", "heap MB keep growing"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.leak);
        std::vector<Census> counts;
        for (int check = 0; check < 80; ++check) {
            counts.push_back(Quiet(check));
            row.add(counts.back(), check);
        }
        EXPECT_EQ(JudgeLevels(counts), row.faults);
    }
}

TEST(Levels, AShortRunIsNotJudged) {
    std::vector<Census> counts;
    for (int check = 0; check < 39; ++check) counts.push_back({.objects = 900.0 + 10 * check});
    EXPECT_THAT(JudgeLevels(counts), IsEmpty());
    // The fortieth check makes the run long enough. The medians are then 1050 and 1250, so the
    // fault comes from the earlier growth and not from this last value.
    counts.push_back({.objects = 1300});
    EXPECT_THAT(JudgeLevels(counts), ElementsAre("objects keep growing"));
}

}  // namespace
}  // namespace soak
