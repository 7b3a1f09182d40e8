/*
 * Coroutines are run frame by frame and checked for when they resume, who ends them and where
 * their errors go. A task made by a component's method ends with that component, and whatever
 * awaits it ends too. The last tests feed results in from outside, through a completion source and
 * from another thread.
 */
#include <thread>

#include <gmock/gmock.h>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/MainQueue.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "tests/engine/support/Frames.h"

namespace engine::test {
namespace {

using testing::ElementsAre;

class Worker : public Behaviour<Worker> {
public:
    int ticks = 0;

    Task<> Tick() {
        // Has no way out of its own: it runs until its owner, or the routine it is part of, is
        // ended.
        while (true) {
            co_await NextFrame();
            ++ticks;
        }
    }
    // One task within another, so that ending a routine is seen to end what it awaits as well.
    Task<> TickInside() { co_await Tick(); }
    Task<int> Answer() {
        co_await Seconds(1);
        co_return 42;
    }
    Task<> DestroyItself() {
        co_await NextFrame();
        object().DestroyNow();
        // `DestroyNow` does not cut off the running code. The coroutine goes on to its next wait,
        // still using the member, and is not resumed from there.
        ++ticks;
        co_await NextFrame();
        ADD_FAILURE() << "resumed after its owner's end";
    }
};

Task<int> Doubled(Task<int> task) {
    co_return 2 * co_await task;
}

Task<> Await(Wait wait) {
    co_await wait;
}

Task<int> Fail(std::string what) {
    co_await NextFrame();
    throw std::runtime_error(what);
}

Task<> Catch(Task<int> task) {
    try {
        co_await task;
    } catch (const std::runtime_error&) {  // NOLINT(bugprone-empty-catch): catching it is the point
    }
}

TEST(Task, WaitsEndOnTheirFrame) {
    // At 60 frames a second, 0.1 s of real time is 6 frames. At half speed the same 0.1 s of game
    // time takes 12. A condition that already holds costs no frame at all.
    Clock::timeScale = 0.5f;
    const std::pair<Task<>, int> waits[] = {
        {Await(Until([] { return true; })), 0},
        {Await(NextFrame()), 1},
        {Await(EndOfFrame()), 1},
        {Await(Until([] { return Clock::frame() == 5; })), 5},
        {Await(RealSeconds(0.1f)), 6},
        {Await(Seconds(0.1f)), 12},
    };
    for (; Clock::frame() <= 12; RunFrames()) {
        for (const auto& [task, frame] : waits) EXPECT_EQ(task.done(), Clock::frame() >= frame) << frame;
    }
}

TEST(Task, ARoutineEndsWhenHiddenAndAPlainTaskGoesOn) {
    Object& object = Object::Create("workers");
    auto& routine = object.Add<Worker>();
    auto& plain = object.Add<Worker>();
    routine.StartRoutine(routine.TickInside());
    plain.Tick();
    RunFrames(2);
    // Hiding ends the routine at once, even if the object is shown again before the next frame: it
    // stays at 2 ticks while the plain task reaches 4.
    object.SetActive(false);
    object.SetActive(true);
    RunFrames(2);
    EXPECT_EQ(routine.ticks, 2);
    EXPECT_EQ(plain.ticks, 4);
}

TEST(Task, EndsWithItsOwnerAndTakesItsWaitersAlong) {
    auto& worker = Object::Create("worker").Add<Worker>();
    const auto first = Doubled(worker.Answer());
    RunSeconds(1);
    EXPECT_EQ(first.Result(), 84);

    const auto second = Doubled(worker.Answer());
    // The worker goes in the next frame, long before its answer is due after 1 s. `Doubled` has no
    // owner here, yet it ends with the task it awaits, without a result.
    worker.DestroyItself();
    RunSeconds(2);
    EXPECT_FALSE(second.done());
    EXPECT_EQ(Tasks::count(), 0);
}

TEST(Task, OnlyErrorsThatNobodyHandlesAreReportedAndEachOnce) {
    Catch(Fail("handled"));
    Doubled(Fail("passed up"));
    // The condition itself throws, from frame 2 on. The failure passed up comes in frame 1, so it
    // is reported first, and once although it went through two tasks.
    Await(Until([]() -> bool { return Clock::frame() > 1 ? throw std::runtime_error("condition") : false; }));
    RunFrames(5);
    EXPECT_THAT(Errors::caught(), ElementsAre("passed up", "condition"));
    EXPECT_EQ(Tasks::count(), 0);
}

TEST(CompletionSource, AnswersOnceAndFreesItsWaitersWhenDropped) {
    CompletionSource<int> source;
    const auto answered = Doubled(source.task());
    EXPECT_TRUE(source.TrySetResult(1));
    EXPECT_FALSE(source.TrySetResult(5));
    EXPECT_EQ(answered.Result(), 2);

    source = {};
    const auto abandoned = Doubled(source.task());
    EXPECT_TRUE(abandoned.running());
    // Replacing the source drops the old one unanswered. Its waiter stops running and does not
    // wait forever.
    source = {};
    EXPECT_FALSE(abandoned.running());
}

TEST(MainQueue, RunsWhatOtherThreadsPostInOrderInTheNextFrame) {
    std::vector<int> order;
    std::thread([&] {
        // Posted first, yet its inner post comes last: what is posted while the queue is being run
        // waits for the following frame.
        MainQueue::Post([&] { MainQueue::Post([&] { order.push_back(3); }); });
        for (const int each : {1, 2}) MainQueue::Post([&order, each] { order.push_back(each); });
    }).join();
    // The thread has been joined, so all its posts are queued by now, but none runs before this
    // frame.
    RunFrames();
    EXPECT_THAT(order, ElementsAre(1, 2));
    RunFrames();
    EXPECT_THAT(order, ElementsAre(1, 2, 3));
}

}  // namespace
}  // namespace engine::test
