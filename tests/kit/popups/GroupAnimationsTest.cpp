/*
 * Drives the popup animators through simulated seconds and samples scale, position and alpha
 * between their expected steps. GroupAnimate gives three boxes to one UIGroupAnimate, whose
 * PopStart brings children in by turns and whose PopEnd takes them out; GroupFade counts how often
 * a UIGroupFade reports its end. Since each test reuses one component for several runs, the later
 * checks also depend on what the earlier runs left behind. A last test records the order in which
 * UIBase calls its hooks.
 */
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "kit/popups/UIBase.h"
#include "kit/popups/UIGroupAnimate.h"
#include "kit/popups/UIGroupFade.h"
#include "tests/engine/support/Frames.h"
#include "tests/engine/support/Near.h"
#include "tests/engine/support/Touches.h"

namespace kit {
namespace {

using namespace engine::test;

using Kind = UIGroupAnimate::AnimateType;

class GroupAnimate : public testing::Test {
protected:
    // Auto start is turned off before a frame runs, so a test decides for itself when the children
    // enter. The boxes exist by then, because members are initialised before this body.
    GroupAnimate() { animate.isAutoStartAnimate = false; }
    void TearDown() override { EXPECT_TRUE(Errors::caught().empty()); }

    Object& group = AddBox(MakeCanvas(), "group", {100, 100});
    Object& low = AddBox(group, "low", {-50, -50}, {80, 40});
    Object& level = AddBox(group, "level", {0, 0}, {80, 40});
    Object& high = AddBox(group, "high", {50, 50}, {80, 40});
    UIGroupAnimate& animate = group.Add<UIGroupAnimate>();
};

TEST_F(GroupAnimate, ChildrenEnterInOrderAndLeaveInReverse) {
    // Names are joined in child order, not in the order of the animation: "level high " on the way
    // out means that high left first and level followed.
    const auto those = [this](auto&& holds) {
        std::string names;
        for (const Object* child : group.children()) names += holds(child->localScale().x) ? child->name + " " : "";
        return names;
    };
    const auto grown = [](float scale) { return scale > 0; };
    const auto shrunk = [](float scale) { return scale < 2; };
    // A resting scale of 2 instead of 1 shows that the enter returns to the scale the child had.
    // The "shrunk" test below 2 relies on that as well.
    for (Object* child : group.children()) child->SetLocalScale(2);
    animate.animateType = Kind::Scale;
    animate.isAutoStartAnimate = true;
    // Turns are 0.1 s apart, so sampling at 0.05, 0.15 and 0.25 s reads the middle of each turn,
    // away from the frame on which a child starts.
    RunSeconds(0.05);
    for (const char* expected : {"low ", "low level ", "low level high "}) {
        EXPECT_EQ(those(grown), expected);
        RunSeconds(0.1);
    }
    RunSeconds(0.4);

    animate.PopEnd();
    RunSeconds(0.05);
    // Unlike the enter, the exit has moved nobody after 0.05 s; high follows by 0.15 s, level by
    // 0.25 s and low by 0.35 s.
    for (const char* expected : {"", "high ", "level high ", "low level high "}) {
        EXPECT_EQ(those(shrunk), expected);
        RunSeconds(0.1);
    }
    RunSeconds(0.4);
    EXPECT_EQ(those(grown), "");
    EXPECT_TRUE(low.active());
}

TEST_F(GroupAnimate, SlidesStartAndEndOnTheRightSidesAndComeBackToTheFirstPose) {
    struct Case {
        Kind kind;
        Vector3 lowFrom, levelFrom, lowTo;
    };
    // With 0.5 an enter starts at half the distance that the exit covers: low comes in from 40 to
    // the left (-90) and leaves to 80 to the left (-130).
    animate.easeValuePopIn = 0.5f;
    for (const Case& each : {Case{Kind::MoveCenterHorizontal, {-90, -50, 0}, {40, 0, 0}, {-130, -50, 0}},
                             Case{Kind::MoveCenterVertical, {-50, -30, 0}, {0, -20, 0}, {-50, -90, 0}},
                             Case{Kind::MoveBottomToTop, {-50, -250, 0}, {0, -200, 0}, {-50, -450, 0}}}) {
        animate.animateType = each.kind;
        // From the second case on, low still stands where the last exit left it, for example at x
        // = -130. The start must be worked out from the first pose, or the offsets would add up.
        animate.PopStart();
        EXPECT_TRUE(Near(low.localPosition(), each.lowFrom));
        EXPECT_TRUE(Near(level.localPosition(), each.levelFrom));
        RunSeconds(1);
        EXPECT_TRUE(Near(low.localPosition(), {-50, -50, 0}));
        animate.PopEnd();
        RunSeconds(1);
        EXPECT_TRUE(Near(low.localPosition(), each.lowTo));
    }
    EXPECT_EQ(low.Get<CanvasGroup>()->alpha(), 0);
    animate.PopStart();
    RunSeconds(1);
    EXPECT_EQ(low.Get<CanvasGroup>()->alpha(), 1);
}

TEST_F(GroupAnimate, AFadeGivesNoTurnToAChildWithNothingToFade) {
    // Without its Image, level has nothing to fade, while high gets a Text in place of its own.
    // The fade should therefore take low first and high directly after it.
    level.Get<Image>()->DestroyNow();
    high.Get<Image>()->DestroyNow();
    const Text& text = high.Add<Text>("go");
    group.SetActive(false);
    animate.delayTime = 1;
    animate.easeValuePopIn = 0.75f;
    animate.PopStart();
    EXPECT_TRUE(level.activeInTree());
    // The delay is 1 s and high has the second turn, at 1.1 s. At 1.05 s it still waits at its
    // starting alpha, 1 - 0.75 = 0.25. If level had used up a turn, high would not have risen by
    // 1.15 s.
    RunSeconds(1.05);
    EXPECT_EQ(text.alpha(), 0.25f);
    RunSeconds(0.1);
    EXPECT_GT(text.alpha(), 0.25f);

    // Losing a child in the middle of a run must not stop the others, so the text still reaches
    // full alpha.
    low.Destroy();
    RunSeconds(0.5);
    EXPECT_EQ(text.alpha(), 1);
    animate.speedPopOut = 0;
    animate.PopEnd();
    RunSeconds(1.25);
    EXPECT_EQ(text.alpha(), 0);

    animate.animateType = static_cast<Kind>(9);
    animate.PopStart();
    EXPECT_FALSE(high.active());
}

class GroupFade : public testing::Test {
protected:
    GroupFade() {
        fade.onFadeOut.Listen([this] { ++ends; });
    }
    float AlphaAfter(double seconds) {
        RunSeconds(seconds);
        return fade.object().Get<CanvasGroup>()->alpha();
    }

    UIGroupFade& fade = AddBox(MakeCanvas(), "toast").Add<UIGroupFade>();
    int ends = 0;
};

TEST_F(GroupFade, RunsItsThreePhasesOnceAndRestartsWithoutTheFirst) {
    EXPECT_EQ(AlphaAfter(3), 1);
    // Passing false makes the content transparent and stores the times without running them; the
    // plain StartFade() below then uses 1 s in, 2 s hold and 1 s out.
    fade.StartFade(1, 2, 1, false);
    EXPECT_EQ(AlphaAfter(1), 0);
    fade.StartFade();
    // The fade in is smoothed: at t = 0.25, 3t² - 2t³ = 0.1875 - 0.03125 = 0.15625. The next
    // samples fall at 2.95 s, still in the hold, and at 3.5 s, halfway out.
    EXPECT_NEAR(AlphaAfter(0.25), 0.15625f, 1e-3f);
    EXPECT_EQ(AlphaAfter(2.7), 1);
    EXPECT_NEAR(AlphaAfter(0.55), 0.5f, 0.06f);
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(AlphaAfter(2), 0);
    EXPECT_EQ(ends, 1);

    // Restart goes straight to the hold, so alpha is 1 after 0.1 s, where a fade in would have
    // barely begun.
    fade.Restart();
    EXPECT_EQ(AlphaAfter(0.1), 1);
    fade.FadeOut();
    EXPECT_EQ(AlphaAfter(1.1), 0);
    EXPECT_EQ(ends, 2);

    fade.StartFade(0, 0, 0, true);
    EXPECT_EQ(AlphaAfter(kFrameSeconds), 0);
    EXPECT_FALSE(fade.isFading());

    // The listener starts a new fade while the old one is reporting its end. The old run must not
    // clear the state of the new one after the call returns.
    fade.onFadeOut.Listen([this] { fade.StartFade(0, 1, 0, true); });
    fade.StartFade();
    EXPECT_EQ(AlphaAfter(kFrameSeconds), 1) << "a fade that is started by the end of the last shows at once";
}

TEST(UIBase, AWindowIsFilledBeforeItComesIn) {
    struct Window : Behaviour<Window, UIBase> {
        void Refresh() override { steps += "refresh "; }
        void AnimateEnter() override { steps += "enter "; }
        void AnimateExit() override { steps += "exit"; }
        std::string steps;
    };
    auto& window = MakeCanvas().Add<Window>();
    window.Init();
    window.Close();
    EXPECT_EQ(window.steps, "refresh enter exit");
}

}  // namespace
}  // namespace kit
