/*
 * Drives the action queue and the per-frame triggers through simulated frames and seconds. Queued
 * actions append letters to a string, so the string shows which ran and in what order. An action
 * holds the queue until its command completes, at once or later, and the task count shows whether
 * a runner is still alive.
 */
#include <gtest/gtest.h>

#include "foundation/routines/AutoTrigger.h"
#include "foundation/routines/RoutineQueue.h"
#include "tests/engine/support/Frames.h"

namespace foundation {
namespace {

using namespace engine::test;
using Command = RoutineQueue::Command;

class RoutineQueueTest : public testing::Test {
protected:
    // The action captures the fixture by pointer, so it must not run after its test has ended.
    // With no seconds it completes inside the call, and otherwise the queue stays held until the
    // delay is over.
    RoutineQueue::Action Step(char name, float seconds = 0) {
        return [this, name, seconds](const Command& command) {
            ran += name;
            seconds > 0 ? command->DelayComplete(seconds) : command->Complete();
        };
    }

    RoutineQueue& queue = RoutineQueue::Global();
    std::string ran;
};

TEST_F(RoutineQueueTest, RunsOneActionAtATime) {
    // The first action runs inside DoCommand itself and the second waits for the next frame. The
    // null push adds nothing that would hold up the queue.
    queue.Push({Step('a'), Step('b', 1)}).Push(nullptr).DoCommand();
    EXPECT_EQ(ran, "a");
    RunFrames();
    EXPECT_EQ(ran, "ab");
    queue.Push(Step('c'));
    RunSeconds(0.9);
    EXPECT_EQ(ran, "ab");
    RunSeconds(0.3);
    EXPECT_EQ(ran, "abc");

    // Resume does not start a new runner once the old one has ended, so 'd' stays waiting.
    // DoCommand would be needed to run it.
    queue.Push(Step('d')).Resume();
    RunFrames(5);
    EXPECT_EQ(ran, "abc") << "the runner has ended";
    EXPECT_EQ(Tasks::count(), 0);
}

TEST_F(RoutineQueueTest, BreakAndStopDropWhatWaits) {
    queue.Push([](const Command& command) { command->Break(); }).Push(Step('x')).DoCommand();
    RunFrames(5);
    queue.Push({Step('a'), Step('y')}).DoCommand().Stop();
    RunFrames(5);
    // Starting the queue again shows that the waiting actions were dropped and not merely held
    // back.
    queue.DoCommand();
    RunFrames(5);
    EXPECT_EQ(ran, "a");
}

TEST_F(RoutineQueueTest, ARunnerLingersForAFrameBeforeItEnds) {
    const RoutineQueue::Action breaks = [](const Command& command) { command->Break(); };
    // The number is how many frames pass with the runner still counted; it is gone after one more.
    // An empty queue loses its runner on the first frame, while one action or a break keeps it for
    // a second.
    const std::pair<std::vector<RoutineQueue::Action>, int> cases[] = {
        {{}, 0}, {{Step('a')}, 1}, {{breaks, Step('x')}, 1}};
    const int before = Tasks::count();
    for (const auto& [actions, framesBeforeTheLast] : cases) {
        queue.Push(actions).DoCommand();
        RunFrames(framesBeforeTheLast);
        EXPECT_EQ(Tasks::count(), before + 1);
        RunFrames();
        EXPECT_EQ(Tasks::count(), before);
    }
    EXPECT_EQ(ran, "a");
}

TEST_F(RoutineQueueTest, ResumesWhereItWasPaused) {
    queue.Push({Step('a', 1), Step('b'), Step('c')}).DoCommand().Pause();
    RunSeconds(0.5);
    queue.Resume();
    queue.Resume();
    // Only 0.9 of the action's 1 second has passed, so 'b' must still wait, even after two calls
    // of Resume.
    RunSeconds(0.4);
    EXPECT_EQ(ran, "a") << "its command is still under way";
    queue.Pause();
    RunSeconds(1);
    EXPECT_EQ(ran, "a");
    queue.Resume();
    // One frame is enough for 'b' because the delay of 'a' went on counting during both pauses.
    // Had it stood still, only about 0.4 seconds of it would have passed by now.
    RunFrames();
    EXPECT_EQ(ran, "ab");
}

TEST_F(RoutineQueueTest, TheFirstActionMayPauseAndResumeWithoutStartingASecondRunner) {
    // This runs inside DoCommand, before that call has returned. If Resume started a second runner
    // here, 'b' could run while 'a' was still holding the queue, and the check at 0.5 seconds
    // would fail.
    const auto fidget = [this](const Command& command) {
        queue.Pause();
        queue.Resume();
        command->Complete();
    };
    queue.Push({fidget, Step('a', 1), Step('b')}).DoCommand();
    RunSeconds(0.5);
    EXPECT_EQ(ran, "a");
    RunSeconds(1);
    EXPECT_EQ(ran, "ab");
}

// The command is taken by value so that the coroutine keeps its own handle across the wait; a
// reference to the caller's parameter could dangle by then.
Task<> CompleteNextFrame(Command command) {
    co_await NextFrame();
    command->Complete();
}

TEST_F(RoutineQueueTest, AnObjectHasOneQueueOfItsOwnWhichRunsItsCommandsRoutines) {
    const auto& carried = Object::Create("actor").Add<RoutineQueue>();
    RoutineQueue& own = RoutineQueue::Get(carried);
    EXPECT_EQ(&own, &carried);
    own.Push([](const Command& command) { command->StartRoutine(CompleteNextFrame(command)); })
        .Push(Step('a'))
        .DoCommand();
    // Clearing the global queue must leave the object's own queue untouched.
    queue.Clear();
    EXPECT_EQ(ran, "");
    RunFrames(3);
    EXPECT_EQ(ran, "a");
}

TEST(AutoTrigger, IsClearedAtTheEndOfEveryFrame) {
    {
        AutoTrigger triggers(Object::Create("host"));
        for (int frame = 0; frame < 3; ++frame) {
            triggers.SetTrigger("jump");
            EXPECT_TRUE(triggers.GetTrigger("jump"));
            RunFrames();
            EXPECT_FALSE(triggers.GetTrigger("jump"));
        }
    }
    // The inner scope has destroyed the triggers by now, and one frame is allowed for their task
    // to disappear from the count.
    RunFrames();
    EXPECT_EQ(Tasks::count(), 0);
}

}  // namespace
}  // namespace foundation
