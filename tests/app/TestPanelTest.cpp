/*
 * Checks the debug panel and the frame-rate meter behind it. The meter works without debug too,
 * where it lifts the cap for a moment, measures and then sets a new cap. One test watches this
 * over time, while another feeds the meter exact frame counts by hand.
 */
#include "engine/core/Clock.h"
#include "engine/ui/Text.h"
#include "game/balls/FruitBall.h"
#include "game/screens/UITestRoot.h"
#include "tests/app/support/GameFixture.h"

namespace app {
namespace {

constexpr int kNoCap = std::numeric_limits<int>::max();

using TestPanel = GameFixture;

TEST_F(TestPanel, IsOutOfSightWithoutDebugButGovernsTheFrameRate) {
    LaunchToBoard();
    EXPECT_FALSE(Shown("btnTest") || Shown("TestPanel") || Shown("fpsText"));
    EXPECT_EQ(Clock::frameCap, 30);
    // The waits add up: capped at 30 after 9 seconds, free at 10, capped at 60 from 11 to 20, free
    // again at 21 and back to 60 at 22.
    for (const auto& [seconds, cap] : {std::pair{9, 30}, {1, kNoCap}, {1, 60}, {9, 60}, {1, kNoCap}, {1, 60}}) {
        driver().Wait(seconds);
        EXPECT_EQ(Clock::frameCap, cap) << driver().time();
    }
}

TEST_F(TestPanel, SwitchesInfinitePropsOnAndOff) {
    LaunchToBoard(kDebug);
    Play("tap btnTest; expect InfinitePropText 无限道具:False; tap btnInfiniteProp; gone TestPanel 0");
    Play("tap prop_bombBall; wait 0.3");
    EXPECT_EQ(BoardPlayer::heldLevel(), FruitBall::BombBallIndex);
    EXPECT_EQ(TextAt("prop_bombBall/propNum"), "∞");
    EXPECT_FALSE(Shown("prop_bombBall/offer"));

    // The label is read after closing and reopening, so the switch has outlasted the panel.
    Play(
        "tap btnTest; tap TestPanel/btnClose; tap btnTest; expect InfinitePropText 无限道具:True; tap btnInfiniteProp");
    EXPECT_EQ(TextAt("prop_bombBall/propNum"), "+");
    EXPECT_THAT(BoardPlayer::balls(), testing::IsEmpty()) << "a button that hides itself drops no ball";
}

TEST_F(TestPanel, TheMeasuredRateColoursTheMeterAndChoosesTheCap) {
    struct Case {
        int frames, milliseconds;
        const char* text;
        std::uint32_t color;
        int cap;
    };
    LaunchToBoard(kDebug);
    Play("tap btnTest; tap fpsTog");
    UITestRoot& root = *At("UITestRoot").Get<UITestRoot>();
    const auto endWindowAfter = [&root](int milliseconds) {
        Clock::Skip(milliseconds / 1000.0);
        root.UpdateTick();
    };
    // Ends the window already under way, so that the first case counts from zero.
    endWindowAfter(1000);

    // The cases sit on the limits: 50.0 is no longer green and 40.0 is already red, while 45.0
    // still earns the cap of 60 and 44.9 does not.
    for (const Case& each : {Case{501, 10'000, "fps: 50.1", 0x00FF00, 60}, Case{50, 1000, "fps: 50.0", 0xFFFF00, 60},
                             Case{45, 1000, "fps: 45.0", 0xFFFF00, 60}, Case{449, 10'000, "fps: 44.9", 0xFFFF00, 30},
                             Case{40, 1000, "fps: 40.0", 0xFF0000, 30}, Case{60, 1000, "fps: 60.0", 0x00FF00, 60}}) {
        // One frame fewer than the case names, because endWindowAfter ticks the last one: 500
        // ticks here and one there make 501 frames in 10 seconds, or 50.1.
        for (int frame = 1; frame < each.frames; ++frame) root.UpdateTick();
        endWindowAfter(each.milliseconds);
        root.CheckFps(false);
        EXPECT_EQ(root.fpsText->text(), each.text);
        EXPECT_EQ(root.fpsText->color(), Color::Rgb(each.color)) << each.text;
        EXPECT_EQ(Clock::frameCap, each.cap) << each.text;
    }

    Play("tap fpsTog; gone fpsText 0; wait 12");
    EXPECT_EQ(root.fpsText->text(), "fps: 0.0");
    EXPECT_EQ(Clock::frameCap, 30);
}

}  // namespace
}  // namespace app
