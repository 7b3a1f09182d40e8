/*
 * Checks timers, button states and time stamps by feeding them fixed steps or a virtual wall
 * clock. Results are written as strings with one character for each tick, so a whole sequence can
 * be compared at once.
 */
#include <gtest/gtest.h>

#include "foundation/saves/SaveManager.h"
#include "foundation/time/InputState.h"
#include "foundation/time/TimeStamp.h"
#include "tests/engine/support/Frames.h"

namespace foundation {
namespace {

/// One letter a tick of half a second: idle, running, finished, and "!" on the tick on which it runs out.
std::string Ticks(Timer& timer, int count) {
    std::string states;
    for (int i = 0; i < count; ++i) {
        timer.Tick(0.5f);
        // The order of the tests matters: on the tick on which it runs out the timer may also
        // count as finished, so that case is asked first.
        states += timer.OnFinished() ? '!' : timer.IsFinshed() ? 'f' : timer.IsRunning() ? 'r' : 'i';
    }
    return states;
}

TEST(Timer, RunsOutOnceOrLoops) {
    Timer timer;
    EXPECT_EQ(Ticks(timer, 3), "iii");
    timer.StartTimer(1);
    EXPECT_EQ(Ticks(timer, 4), "r!ff");
    EXPECT_EQ(timer.progress(), 1);
    EXPECT_EQ(timer.LeftTime(), 0);

    timer.StartTimer(1, true);
    // After running out, the loop spends one tick on starting over from zero. The first round
    // therefore takes two ticks and the next one three.
    EXPECT_EQ(Ticks(timer, 5), "r!rr!");
    timer.paused = true;
    // A paused timer freezes its state, including the signal that it has just run out, until that
    // is cleared by hand.
    EXPECT_EQ(Ticks(timer, 2), "!!");
    timer.SetOnFinished(false);
    EXPECT_EQ(Ticks(timer, 1), "f");

    timer.StartTimer(4);
    timer.SetElapseTime(3);
    EXPECT_EQ(timer.progress(), 0.75f);
    EXPECT_EQ(Ticks(timer, 2), "r!");
}

TEST(Timer, AnnouncesARestartThatEndsInOneFrame) {
    // Tick is called without a time below, so a frame is run first to give it one.
    engine::test::RunFrames();
    Timer timer;
    // The second start happens while the signal from the first is still set, and must be announced
    // all the same.
    for (int start = 0; start < 2; ++start) {
        // A length of zero is raised to 0.01 seconds, so the timer still needs a tick to finish.
        timer.StartTimer(0);
        EXPECT_FLOAT_EQ(timer.LeftTime(), 0.01f);
        timer.Tick();
        EXPECT_TRUE(timer.OnFinished());
    }
}

TEST(InputState, TellsTapsFromHolds) {
    const auto feed = [](std::string_view presses) {
        InputState state(0.5f, 0.75f);
        std::string seen;
        for (const char press : presses) {
            state.Tick(press == '#', 0.25f);
            seen += state.OnTap()            ? 'T'
                    : state.OnHoldReleased() ? 'R'
                    : state.OnPressed        ? 'P'
                    : state.IsHolding()      ? 'h'
                                             : '.';
        }
        return seen;
    };
    // Each tick is 0.25 seconds. The hold begins 0.5 seconds after the press, on the fourth tick.
    // After the release on the sixth it goes on counting as held, and ends on the ninth, 0.75
    // seconds later.
    EXPECT_EQ(feed("_####_____"), ".P.hhRhh..");
    EXPECT_EQ(feed("#_"), "PT");

    InputState held(0.5f, 0);
    // The time is measured from the moment the press becomes a hold, so it starts at minus the
    // threshold. The first tick only registers the press, and the second adds 1 second: -0.5
    // becomes 0.5.
    for (const float time : {-0.5f, 0.5f}) {
        held.Tick(true, 1);
        EXPECT_EQ(held.HoldingTime(), time);
    }
}

TEST(TimeStamp, CountsOnTheLocalClock) {
    // The clock stands at 23:00 UTC with an offset of 120 minutes, so it is 01:00 on the next day
    // locally. Days counted in UTC would give 0 here.
    Clock::UseVirtualWallClock(23 * TimeStamp::MillisecondPerHour, 120);
    EXPECT_EQ(TimeStamp::Days(), 1);
    const auto then = TimeStamp::Now();
    Clock::Skip(2);
    EXPECT_EQ(TimeStamp::GetTimeStampOffsetNow(then), 2000);
    EXPECT_EQ(SaveManager::GetTimeStampOffsetNow(SaveManager::GetTimeStamp() - 5), 5);
    using namespace std::chrono;
    EXPECT_TRUE(TimeStamp::GetDateTime(then) == local_days(1970y / January / 2) + 1h);
}

TEST(TimeStamp, RoundsToTheNearestMillisecondAndAHalfToTheEvenOne) {
    // 0.0025 goes down to 2 while 0.0015 and 0.0035 go up to 2 and 4. The clock is set again for
    // every case so that the skips do not add up.
    for (const auto& [seconds, stamp] : {std::pair(0.0014, 1), {0.0016, 2}, {0.0015, 2}, {0.0025, 2}, {0.0035, 4}}) {
        Clock::UseVirtualWallClock(1'000, 0);
        Clock::Skip(seconds);
        EXPECT_EQ(TimeStamp::Now(), 1'000 + stamp) << seconds;
        EXPECT_EQ(SaveManager::GetTimeStamp(), 1'000 + stamp) << seconds;
    }
}

}  // namespace
}  // namespace foundation
