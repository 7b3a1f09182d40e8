/*
 * Objects are put through their life, from creation and cloning to scene changes and destruction,
 * with a probe component attached that writes each callback it gets into one shared list. Tests
 * act, run a number of frames, and compare the list with the expected order. The probe can also be
 * told to do something in the middle of a callback, which is how destruction and errors at awkward
 * moments are provoked. Errors thrown in callbacks do not reach the test; they are collected and
 * read from `Errors::caught()`.
 */
#include <gmock/gmock.h>

#include "engine/Loop.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scenes.h"
#include "engine/core/Signal.h"
#include "tests/engine/support/Frames.h"

namespace engine::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

std::vector<std::string> heard;

// Hands over the list and leaves it empty, so each expectation sees just the callbacks since the
// one before it.
std::vector<std::string> Heard() {
    return std::exchange(heard, {});
}

/// Notes each callback, and then runs `react` with its name.
class Probe : public Behaviour<Probe> {
public:
    std::function<void(Probe&, std::string_view)> react;
    // A reference to a part of the same object, which a clone must redirect to its own part. Left
    // unset, it serves to provoke an error.
    Ref<Object> inside;
    Ref<Object> outside;
    Signal<int> onPing;
    int sum = 0;

    void Count(int amount) { sum += amount; }

private:
    void Note(std::string_view callback) {
        // The note is made before `react` runs, so the callback is on record even if the reaction
        // destroys the object or throws.
        heard.push_back(object().name + " " + std::string(callback));
        if (react) react(*this, callback);
    }
    void Wake() override { Note("wake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnQuit() override { Note("quit"); }
    // Answers to the one name "Count"; a message by another name finds no receiver here.
    bool OnMessage(const Message& message) override { return message.Deliver("Count", this, &Probe::Count); }
};

// Components added below an inactive root get no callbacks yet, so a test can build and set up its
// whole tree before switching it on.
Object& HiddenRoot() {
    Object& root = Object::Create("root");
    root.SetActive(false);
    return root;
}

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_LT(glm::distance(actual, expected), 1e-3f) << actual.x << " " << actual.y << " " << actual.z;
}

TEST(Object, CallbacksComeInTheirOrder) {
    Object& root = HiddenRoot();
    root.AddChild("a").Add<Probe>().object().AddChild("b").Add<Probe>();
    EXPECT_THAT(Heard(), IsEmpty());

    root.SetActive(true);
    // The callbacks go in stages over the whole tree, parent before child within each: "b" has
    // woken before "a" is enabled.
    EXPECT_THAT(Heard(), ElementsAre("a wake", "b wake", "a enable", "b enable"));
    RunFrames();
    EXPECT_THAT(Heard(), ElementsAre("a start", "b start", "a frame", "b frame", "a late", "b late"));

    root.FindChild("a/b")->SetActive(false);
    Application::SetPaused(true);
    RunFrames();
    // The inactive "b" is not told of the pause, and frames go on for "a" although the application
    // is paused.
    EXPECT_THAT(Heard(), ElementsAre("b disable", "a pause", "a frame", "a late"));

    root.FindChild("a/b")->SetActive(true);
    RunFrames();
    // Being shown again brings neither a second wake nor a second start.
    EXPECT_THAT(Heard(), ElementsAre("b enable", "a frame", "b frame", "a late", "b late"));

    Loop::Shutdown();
    EXPECT_THAT(Heard(), ElementsAre("a quit", "b quit", "a disable", "b disable", "a destroy", "b destroy"));
}

TEST(Object, DestructionComesAtOnceAtTheFramesEndOrAfterADelay) {
    const Ref now = Object::Create("now"), soon = Object::Create("soon"), later = Object::Create("later");
    now->DestroyNow();
    soon->Destroy();
    later->DestroyAfter(0.5f);
    EXPECT_FALSE(now);
    EXPECT_TRUE(soon);

    // A new object may reuse the memory of the dead one. The old reference must still count as
    // dead and throw, not lead to the newcomer.
    const Ref heir = Object::Create("takes the freed slot");
    EXPECT_THROW(now->SetActive(true), DeadRefError);
    // Frames last 1/60 s, so the delay of 0.5 s is up in the 30th frame: after 29 the object is
    // still there, one more removes it.
    RunFrames(29);
    EXPECT_FALSE(soon);
    EXPECT_TRUE(later);
    RunFrames();
    EXPECT_FALSE(later);
    EXPECT_TRUE(heir);
    EXPECT_EQ(Object::count(), 1);
}

TEST(Object, MayBeDestroyedFromAnyOfItsCallbacks) {
    for (const std::string_view moment : {"wake", "enable", "start", "frame", "late", "disable", "destroy"}) {
        const Ref root = HiddenRoot();
        const Ref probe = root->AddChild("a").Add<Probe>();
        root->AddChild("b").Add<Probe>();
        probe->react = [=](Probe& self, std::string_view callback) {
            // The reference is tested first because `react` is called again while the root is
            // already being destroyed.
            if (callback == moment && root) root->DestroyNow();
            // Uses the probe after its own object may have been destroyed, so its memory has to
            // last until the callback returns.
            ++self.sum;
        };
        root->SetActive(true);
        RunFrames();
        // "disable" and "destroy" do not occur in a plain frame. This brings them about; for the
        // earlier moments the probe is already gone.
        if (probe) probe->object().DestroyNow();
        RunFrames();
        EXPECT_EQ(Object::count(), 0) << moment;
        EXPECT_EQ(std::ranges::count(Heard(), "a destroy"), 1) << moment;
    }
    EXPECT_THAT(Errors::caught(), IsEmpty());
}

TEST(Object, AnErrorInOneCallbackLeavesTheOthersRunning) {
    Object::Create("a").Add<Probe>().react = [](Probe& self, std::string_view callback) {
        // `inside` was never set, so using it throws, and the report names the type that it should
        // have led to.
        if (callback == "frame") self.inside->Destroy();
    };
    Object::Create("b").Add<Probe>();
    RunFrames();
    EXPECT_THAT(Heard(), testing::Contains("b frame"));
    EXPECT_THAT(Errors::caught(), ElementsAre(HasSubstr("engine::Object")));
}

TEST(Object, ACloneIsWhole) {
    Object& original = Object::CreateTemplate("original");
    auto& probe = original.Add<Probe>();
    probe.inside = original.AddChild("part");
    probe.outside = Object::Create("stranger");
    // The captured reference is redirected in a clone too: pinging the clone tags its own part and
    // leaves that of the original alone.
    probe.onPing.Bind([part = probe.inside] { part->tag = "pinged"; });
    probe.onPing.Bind(probe, &Probe::Count);
    // A listener added by `Listen` stays with the original, while one added by `Bind` is cloned.
    // So a ping of 3 brings the clone's sum to 3, and a ping of 1 brings the original's to 2.
    probe.onPing.Listen(probe, &Probe::Count);

    // The function runs before the clone wakes, so the first callback already carries the new
    // name. The template itself gets no callbacks.
    Object& clone = original.Clone({}, [](Object& copy) { copy.name = "clone"; });
    EXPECT_THAT(Heard(), ElementsAre("clone wake", "clone enable"));
    const auto copy = clone.Get<Probe>();
    EXPECT_EQ(copy->inside, clone.FindChild("part"));
    EXPECT_EQ(copy->outside, probe.outside);

    copy->onPing(3);
    EXPECT_EQ(copy->inside->tag, "pinged");
    EXPECT_EQ(copy->sum, 3);
    EXPECT_EQ(probe.inside->tag, "");
    probe.onPing(1);
    EXPECT_EQ(probe.sum, 2);
}

TEST(Object, PlacesComposeAndSurviveANewParent) {
    Object& parent = Object::Create("parent");
    Object& child = parent.AddChild("child");
    child.SetLocalPosition({1, 0, 0});
    ExpectNear(child.position(), {1, 0, 0});
    parent.SetLocalPosition({10, 0, 0});
    parent.SetLocalEulerAngles({0, 0, 90});
    parent.SetLocalScale(2);
    // The child's (1, 0, 0) is doubled to (2, 0, 0), turned by 90 degrees to (0, 2, 0), and moved
    // by 10 along x.
    ExpectNear(child.position(), {10, 2, 0});

    // Leaving the parent keeps the place in the world, so the parent's move, turn and scale pass
    // into the child's own values.
    child.SetParent(nullptr);
    ExpectNear(child.localPosition(), {10, 2, 0});
    ExpectNear(child.localScale(), {2, 2, 2});
    ExpectNear(child.localEulerAngles(), {0, 0, 90});
    // Angles come back in the range from 0 to 360, so -40 reads as 320.
    ExpectNear(ToEuler(FromEuler({30, -40, 200})), {30, 320, 200});

    parent.SetLocalScale(0);
    // Keeping the world place under a scale of 0 would mean dividing by zero; the result has to
    // stay finite.
    child.SetParent(parent);
    EXPECT_TRUE(std::isfinite(child.localPosition().x + child.localScale().x));
    EXPECT_THROW(parent.SetParent(child), std::logic_error);
}

TEST(Object, MessagesAndDelayedCallsGoByName) {
    auto& upper = Object::Create("upper").Add<Probe>();
    auto& lower = upper.object().AddChild("lower").Add<Probe>();
    lower.object().Send("Count", 1);
    // `Send` stays on the object and `SendUp` goes on to its ancestors: the lower sum is 1 + 10,
    // the upper one 10.
    lower.object().SendUp("Count", 10);
    EXPECT_EQ(lower.sum, 11);
    EXPECT_EQ(upper.sum, 10);

    lower.object().Send("Unknown", {}, Receiver::Optional);
    lower.CallAfter(0.1f, "Cancelled");
    lower.CancelCalls("Cancelled");
    lower.CallAfter(0.1f, "Misspelt");
    // The wrong type is reported at once and the misspelt call only when it falls due after 0.1 s,
    // hence the order of the two errors. The optional message and the cancelled call report
    // nothing.
    lower.object().Send("Count", std::string("the wrong type"));
    RunSeconds(0.2);
    EXPECT_THAT(Errors::caught(), ElementsAre(HasSubstr("Count"), HasSubstr("Misspelt")));
}

TEST(Scenes, AHeldSceneWaitsAndThenReplacesAllButTheKeptObjects) {
    Scenes::Register("First", [](Object& root) { root.Add<Probe>(); });
    Scenes::Register("Second", [](Object& root) { root.Add<Probe>(); });
    Scenes::Load("First");
    RunFrames();
    const Ref stray = Object::Create("stray"), resident = Object::Find("First")->AddChild("resident");
    resident->KeepAcrossScenes();

    const auto load = Scenes::Load("Second");
    // While this is false the load is held back, and the old scene stays active however many
    // frames pass.
    load->allowActivation = false;
    RunFrames(3);
    EXPECT_EQ(Scenes::activeName(), "First");
    EXPECT_THAT(Heard(), testing::Not(testing::Contains("Second wake")));

    load->allowActivation = true;
    RunFrames();
    EXPECT_TRUE(load->done);
    EXPECT_EQ(Scenes::activeIndex(), 1);
    // The old scene is gone before the new one wakes, and the new one gets its first full frame at
    // once.
    EXPECT_THAT(Heard(), ElementsAre("First disable", "First destroy", "Second wake", "Second enable", "Second start",
                                     "Second frame", "Second late"));
    EXPECT_FALSE(stray);
    // The resident outlives even its parent, the root of the first scene. The stray belonged to no
    // scene and goes all the same.
    EXPECT_TRUE(resident);
    EXPECT_EQ(Scenes::Load("Nowhere"), nullptr);
}

}  // namespace
}  // namespace engine::test
