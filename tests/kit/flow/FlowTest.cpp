/*
 * Measures an interval timer by the number of frames until its event, and a state machine by the
 * messages it sends to its object. FramesToRing advances time itself, so each call goes on where
 * the previous one stopped and a partly used interval shows as a smaller number. The machine's
 * tests put a Listener on the same object and compare its text in order of arrival; its onWalkExit
 * hook lets them interfere in the middle of a change.
 */
#include <set>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "kit/flow/BhvFSM.h"
#include "kit/flow/BhvTimer.h"
#include "tests/engine/support/Frames.h"

namespace kit {
namespace {

using namespace engine::test;

class IntervalTimer : public ::testing::Test {
protected:
    IntervalTimer() {
        timer.OnTimeEvents.Listen([this] { ++rings; });
    }

    /// Frames until the next event, or -1 if none comes.
    int FramesToRing() {
        const int before = rings;
        // The search ends after 599 frames, just under ten seconds at 60 frames a second, so a
        // longer interval would also read as -1.
        for (int frames = 1; frames < 600; ++frames) {
            RunFrames();
            if (rings != before) return frames;
        }
        return -1;
    }

    BhvTimer& timer = Object::Create("timer").Add<BhvTimer>();
    int rings = 0;
};

TEST_F(IntervalTimer, RepeatsForEverOrAsOftenAsAskedAndKeepsItsTimeOverAStop) {
    EXPECT_NEAR(FramesToRing(), 120, 1);
    // 30 frames are half a second, a quarter of the 2 second interval. Stopping keeps that
    // quarter, so 90 frames remain after the restart.
    RunFrames(30);
    timer.StopTimer();
    EXPECT_EQ(FramesToRing(), -1);
    EXPECT_NEAR(timer.GetProgress(), 0.25f, 1e-3);
    timer.SetIsRunning(true);
    EXPECT_NEAR(FramesToRing(), 90, 1);
    RunFrames(30);
    EXPECT_NEAR(timer.CurTime(), 0.5f, 1e-3);
    timer.ResetTime();
    EXPECT_NEAR(FramesToRing(), 120, 1);

    rings = 0;
    // With an interval of 0 the three rings asked for come within ten frames, and the timer then
    // stops by itself.
    timer.StartTimer(0, 3, 0);
    RunFrames(10);
    EXPECT_EQ(rings, 3);
    EXPECT_FALSE(timer.isRunning());
}

TEST_F(IntervalTimer, SpreadsAllIntervalsButTheFirst) {
    timer.StartTimer(1, 0, 0.5f);
    EXPECT_NEAR(FramesToRing(), 60, 1);
    std::set<float> lengths;
    for (int i = 0; i < 30; ++i) {
        // Finishing by hand draws the next interval without waiting for it. The set is sorted, so
        // its ends are the shortest and longest draws, expected near 1 - 0.5 and 1 + 0.5.
        timer.OnFinishTimer();
        lengths.insert(timer.LeftTime());
    }
    EXPECT_NEAR(*lengths.begin(), 0.7f, 0.2f);
    EXPECT_NEAR(*lengths.rbegin(), 1.3f, 0.2f);
}

TEST_F(IntervalTimer, ADelayedStartRingsOnceAndAListenerMayDestroyIt) {
    timer.DelayStartTimer(1, 3);
    // One second of delay and three of interval make 240 frames.
    EXPECT_NEAR(FramesToRing(), 240, 2);
    EXPECT_EQ(FramesToRing(), -1);

    // The timer is destroyed inside its own event, so after the next ring just the counter may be
    // read. StartTimer without arguments reuses the interval of 3 seconds.
    timer.OnTimeEvents.Listen([this] { timer.object().DestroyNow(); });
    timer.StartTimer();
    EXPECT_NEAR(FramesToRing(), 180, 1);
    EXPECT_TRUE(Errors::caught().empty());
}

struct Listener : Behaviour<Listener> {
    bool OnMessage(const Message& message) override {
        // The message is noted before the hook runs, so messages caused by the hook come after it
        // in the text.
        heard.append(message.name).append(" ");
        if (message.name == "OnWalkExit" && onWalkExit) onWalkExit();
        return false;
    }
    // Reading also empties the record, so an expectation covers what came since the last one.
    std::string Take() { return std::exchange(heard, {}); }
    std::string heard;
    std::function<void()> onWalkExit;
};

TEST(BhvFSM, TellsItsObjectOfEveryChangeAndFrame) {
    const LogCapture log;
    Object& object = Object::Create("actor");
    auto& listener = object.Add<Listener>();
    auto& machine = object.Add<BhvFSM>(true);
    RunFrames();
    // The second "walk" is refused with a log line. The first state becomes current without an
    // Enter message.
    machine.AddStates({"walk", "runFast", "walk"});
    RunFrames(2);
    EXPECT_EQ(listener.Take(), "OnWalkUpdate OnWalkUpdate ");
    machine.paused = true;
    RunFrames(2);
    EXPECT_NEAR(machine.duration, 2 * kFrameSeconds, 1e-5);

    // A pause holds back updates and the duration, but not changes of state. Resetting leaves and
    // re-enters the same state.
    machine.ChangeState("runFast");
    EXPECT_EQ(machine.preState(), "walk");
    EXPECT_EQ(machine.duration, 0);
    machine.ResetState();
    EXPECT_EQ(listener.Take(), "OnWalkExit OnRunFastEnter OnRunFastExit OnRunFastEnter ");

    machine.paused = false;
    // An unknown state still ends the current one. The machine then has no state, so the frame
    // sends nothing and the next change is logged with an empty origin.
    machine.ChangeState("fly");
    RunFrames();
    machine.ChangeState("walk");
    machine.RemoveAllState();
    RunFrames();
    EXPECT_EQ(listener.Take(), "OnRunFastExit OnWalkEnter OnWalkExit ");
    EXPECT_FALSE(machine.GetState("walk"));
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"FSM:Had added walk", "walk > runFast", "runFast > runFast",
                                                     "FSM:STATE fly NOT IN LIST", " > walk"}));
}

TEST(BhvFSM, OneWhoHearsAnExitMayTakeTheMachineElsewhere) {
    Object& object = Object::Create("actor");
    auto& listener = object.Add<Listener>();
    auto& machine = object.Add<BhvFSM>();
    machine.AddStates({"walk", "run", "fall"});
    listener.onWalkExit = [&] { machine.ChangeState("fall"); };
    // The hook moves on to "fall" during the exit, which cancels the outer change: "run" is never
    // entered.
    machine.ChangeState("run");
    EXPECT_TRUE(machine.CompareState("fall"));
    EXPECT_EQ(listener.Take(), "OnWalkExit OnFallEnter ");

    listener.onWalkExit = [&] { machine.RemoveAllState(); };
    machine.ChangeState("walk");
    machine.ChangeState("run");
    EXPECT_EQ(machine.currentState(), "");
    EXPECT_EQ(listener.Take(), "OnFallExit OnWalkEnter OnWalkExit ");

    // What the exit enters is left in its turn.
    machine.AddStates({"walk", "run"});
    listener.onWalkExit = [&] { machine.ChangeState("run"); };
    machine.RemoveAllState();
    EXPECT_EQ(machine.currentState(), "");
    EXPECT_EQ(listener.Take(), "OnWalkExit OnRunEnter OnRunExit ");
}

TEST(BhvFSM, AnExitThatThrowsIsStillToldOfOnTheNextChange) {
    Object& object = Object::Create("actor");
    auto& listener = object.Add<Listener>();
    auto& machine = object.Add<BhvFSM>();
    machine.AddStates({"walk", "run"});
    // The first two exits throw and leave the machine in "walk". The third succeeds, hence three
    // exits before the single Enter.
    int throws = 2;
    listener.onWalkExit = [&] {
        if (throws-- > 0) throw std::runtime_error("exit");
    };
    EXPECT_THROW(machine.ChangeState("run"), std::runtime_error);
    EXPECT_THROW(machine.RemoveAllState(), std::runtime_error);
    EXPECT_TRUE(machine.CompareState("walk"));
    machine.ChangeState("run");
    EXPECT_EQ(listener.Take(), "OnWalkExit OnWalkExit OnWalkExit OnRunEnter ");
}

}  // namespace
}  // namespace kit
