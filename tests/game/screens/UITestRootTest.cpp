/*
 * Checks the conversion of clock ticks to milliseconds and that quitting is requested.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "game/screens/UITestRoot.h"

namespace game {
namespace {

TEST(UITestRoot, ConvertsClockTicksToMillisecondsAndQuits) {
    // 10,000 ticks make a millisecond and the fraction is dropped, so 25,000 gives 2.
    for (const auto& [ticks, milliseconds] :
         {std::pair<std::int64_t, std::int64_t>(0, 0), {9'999, 0}, {25'000, 2}, {-10'000, -1}}) {
        EXPECT_EQ(UITestRoot::TickToMilliSec(ticks), milliseconds) << ticks;
    }
    EXPECT_FALSE(Application::quitRequested());
    UITestRoot::QuitApk();
    EXPECT_TRUE(Application::quitRequested());
}

}  // namespace
}  // namespace game
