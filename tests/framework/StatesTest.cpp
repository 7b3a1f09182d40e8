#include <gmock/gmock.h>

#include "engine/core/Object.h"
#include "framework/states/FSM.h"
#include "framework/states/StateBehaviours.h"
#include "tests/engine/support/Frames.h"

namespace framework {
namespace {

using namespace engine::test;
using testing::ElementsAre;

class Machine : public testing::Test {
protected:
    Machine() {
        for (const std::string name : {"a", "b"}) {
            fsm.AddState(name, Note("enter " + name), Note("update " + name), Note("exit " + name));
        }
    }
    FSM::Action Note(const std::string& text) {
        return [this, text] { calls.push_back(text); };
    }

    FSM fsm{true};
    std::vector<std::string> calls;
    const LogCapture log;
};

TEST_F(Machine, StartsInItsFirstStateUnenteredAndLeavesBeforeItEnters) {
    EXPECT_TRUE(fsm.CompareState("a"));
    fsm.ChangeState("b");
    fsm.ResetState();
    EXPECT_EQ(fsm.preState(), fsm.currentState());
    fsm.callbackDic["ring"] = Note("ring");
    fsm.SendMessage("ring");
    fsm.SendMessage("unknown");
    fsm.RemoveAllState();

    EXPECT_THAT(calls, ElementsAre("exit a", "enter b", "exit b", "enter b", "ring", "exit b"));
    EXPECT_THAT(log.lines(), ElementsAre("a > b", "b > b"));
    EXPECT_FALSE(fsm.currentState() || fsm.GetState("a"));
}

TEST_F(Machine, WarnsOfStatesThatAreDoubleUnknownOrForeign) {
    fsm.AddStates({fsm.GetState("b"), nullptr});
    fsm.ChangeState("c");
    EXPECT_TRUE(fsm.CompareState("a"));
    fsm.ChangeState(std::make_shared<FSM::State>("c", Note("enter c"), nullptr, nullptr));
    EXPECT_FALSE(fsm.currentState());
    fsm.ChangeState("b");

    EXPECT_THAT(calls, ElementsAre("exit a", "enter b"));
    EXPECT_THAT(log.lines(),
                ElementsAre("FSM:Had added b", "FSM:STATE IS NULL", "FSM:STATE c NOT IN LIST", "a > ", " > b"));
}

TEST(FSMExit, AHandlerThatChangesTheStateTakesThePlaceOfTheChange) {
    using Call = std::function<void(FSM&)>;
    const Call toA = [](FSM& fsm) { fsm.ChangeState("a"); };
    const Call reset = [](FSM& fsm) { fsm.ResetState(); };
    const Call removeAll = [](FSM& fsm) { fsm.RemoveAllState(); };
    const struct {
        Call outer, inExit;
        std::vector<std::string> calls;
        std::string endsIn;
    } rows[] = {
        {reset, toA, {"exit c", "enter a"}, "a"}, {toA, reset, {"exit c", "enter c"}, "c"},
        {toA, removeAll, {"exit c"}, ""},         {removeAll, toA, {"exit c", "enter a", "exit a"}, ""},
        {removeAll, removeAll, {"exit c"}, ""},
    };
    for (const auto& row : rows) {
        FSM fsm;
        std::vector<std::string> calls;
        const auto note = [&](const std::string& text) { return [&calls, text] { calls.push_back(text); }; };
        fsm.AddState("c", note("enter c"), nullptr, [&] {
            calls.emplace_back("exit c");
            row.inExit(fsm);
        });
        fsm.AddState("a", note("enter a"), nullptr, note("exit a"));
        row.outer(fsm);
        EXPECT_EQ(calls, row.calls);
        EXPECT_EQ(fsm.currentState() ? fsm.currentState()->Name() : "", row.endsIn);
    }
}

TEST(FSMExit, AnExitThatThrowsIsStillCalledOnTheNextChange) {
    FSM fsm;
    std::vector<std::string> calls;
    const auto note = [&](const std::string& text) { return [&calls, text] { calls.push_back(text); }; };
    int throws = 2;
    fsm.AddState("a", note("enter a"), nullptr, [&] {
        calls.emplace_back("exit a");
        if (throws-- > 0) throw std::runtime_error("exit a");
    });
    fsm.AddState("b", note("enter b"), nullptr, note("exit b"));
    EXPECT_THROW(fsm.ChangeState("b"), std::runtime_error);
    EXPECT_THROW(fsm.RemoveAllState(), std::runtime_error);
    EXPECT_TRUE(fsm.CompareState("a"));
    fsm.ChangeState("b");
    fsm.ChangeState("a");
    fsm.RemoveAllState();
    EXPECT_THAT(calls, ElementsAre("exit a", "exit a", "exit a", "enter b", "exit b", "enter a", "exit a"));
}

TEST_F(Machine, ATickAlwaysCountsOneFrame) {
    RunFrames();
    for (const float timer : {0.0f, -1.0f, 5.0f}) fsm.Tick(timer);
    fsm.paused = true;
    fsm.Tick(1);
    EXPECT_THAT(calls, ElementsAre("update a", "update a"));
    EXPECT_FLOAT_EQ(fsm.duration, 2 * kFrameSeconds);
}

class Owner : public Behaviour<Owner> {
public:
    std::vector<std::string> heard;

private:
    bool OnMessage(const Message& message) override {
        heard.emplace_back(message.name);
        return true;
    }
};

class AnimationStates : public testing::Test {
protected:
    AnimationStates() {
        animator.states = {{"idle", {.loop = true}, {{"jump", "go"}}}, {"jump", {}, {{"idle", "land"}}}};
    }

    template <class T>
    T& Attach(int state) {
        const auto behaviour = std::make_shared<T>();
        animator.states[state].behaviours.push_back(behaviour);
        return *behaviour;
    }

    Owner& owner = Object::Create("owner").Add<Owner>();
    Animator& animator = owner.object().AddChild("model").Add<Animator>();
};

TEST_F(AnimationStates, TellTheParentAndClearStaleTriggers) {
    auto& pass = Attach<FSMMessagePass>(0);
    pass.StateName = "idle";
    pass.update = pass.exit = true;
    Attach<FSMClearSignals>(0).ClearExit = {"land"};
    Attach<FSMClearSignals>(0).ClearEnter = {"go"};

    animator.SetTrigger("go");
    RunFrames(2);
    animator.SetTrigger("go");
    animator.SetTrigger("land");
    RunFrames(5);
    EXPECT_THAT(owner.heard, ElementsAre("OnIdleEnter", "OnIdleUpdate", "OnIdleExit"));
    EXPECT_EQ(animator.stateName(), "jump");
}

TEST_F(AnimationStates, DrawAValueOnEnteringOrEarlyInEachRepetition) {
    for (const int state : {0, 1}) {
        auto& random = Attach<FSMRandomValue>(state);
        random.floatKey = "mood";
        random.minValue = 2;
        random.maxValue = 3;
    }
    const auto drawsWithin = [this](double seconds) {
        animator.SetFloat("mood", 0);
        RunSeconds(seconds);
        return animator.GetFloat("mood") >= 2;
    };
    EXPECT_FALSE(drawsWithin(0.95));
    EXPECT_TRUE(drawsWithin(0.2));
    EXPECT_FALSE(drawsWithin(0.8));
    animator.SetTrigger("go");
    EXPECT_TRUE(drawsWithin(0.05));
    EXPECT_FALSE(drawsWithin(3));
}

}  // namespace
}  // namespace framework
