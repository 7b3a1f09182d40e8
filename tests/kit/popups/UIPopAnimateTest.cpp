/*
 * Follows one popup from waking to its removal, comparing the content's pose and the alphas at
 * chosen times. The fixture builds the window inactive, so a test can set the fields before
 * activation starts the popup's own sequence. Tests that need control call WakeAsWindow and then
 * PopStart and PopEnd themselves. The window is held by a Ref, which turns false once the object
 * is destroyed, and several checks rest on that.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "kit/popups/UIPopAnimate.h"
#include "tests/engine/support/Frames.h"

namespace kit {
namespace {

using namespace engine::test;

using enum UIPopAnimate::ANIMATE_STATE;

class UIPopAnimateTest : public testing::Test {
protected:
    UIPopAnimateTest() {
        // The window must be inactive before the component is added, or it could wake before its
        // content is assigned.
        window->SetActive(false);
        pop = window->Add<UIPopAnimate>();
        pop->content = content;
    }
    void TearDown() override { EXPECT_TRUE(Errors::caught().empty()); }

    // Both flags have to be cleared before activation, since waking is what would set off the
    // automatic enter and exit.
    void WakeAsWindow() {
        pop->isAutoStartAnimate = pop->isAutoEndAnimate = false;
        window->SetActive(true);
    }
    void ExpectPose(float scale, Vector3 angles, Vector3 position) const {
        EXPECT_NEAR(content->localScale().x, scale, 1e-4);
        // A quaternion and its negative stand for the same rotation, so the absolute value of the
        // dot product is compared with 1.
        EXPECT_NEAR(std::abs(glm::dot(content->localRotation(), FromEuler(angles))), 1, 1e-5);
        EXPECT_NEAR(glm::distance(content->localPosition(), position), 0, 1e-2);
    }

    Ref<Object> window = Object::Create("window");
    Ref<Object> content = window->AddChild("content");
    Ref<UIPopAnimate> pop;
    int closed = 0;
};

TEST_F(UIPopAnimateTest, ByDefaultItEntersLeavesAndGoesByItself) {
    window->SetActive(true);
    EXPECT_EQ(pop->canvasGroup->alpha(), 0);
    // The checkpoints are 0.9 s, fully shown; 1.58 s, faded out; and 1.73 s, destroyed with no
    // tween left running.
    RunSeconds(0.9);
    EXPECT_EQ(pop->canvasGroup->alpha(), 1);
    RunSeconds(0.68);
    EXPECT_EQ(pop->canvasGroup->alpha(), 0);
    RunSeconds(0.15);
    EXPECT_FALSE(window);
    EXPECT_EQ(Tweens::count(), 0);
}

TEST_F(UIPopAnimateTest, EachKindHasItsOwnPoses) {
    const struct {
        UIPopAnimate::ANIMATE_STATE kind;
        float scale;
        Vector3 angles, leavesTo;
    } cases[] = {
        {FADE, 1, {}, {}},
        {SCALE, 0.7f, {}, {}},
        {SPREAD, 2.5f, {}, {}},
        {ROTATE_X, 1, {-72, 0, 0}, {}},
        {ROTATE_Y, 1, {0, -72, 0}, {}},
        {ROTATE_Z, 1, {0, 0, -72}, {}},
        {MOVE_UP, 1, {}, {0, 576, 0}},
        {MOVE_DOWN, 1, {}, {0, -576, 0}},
        {MOVE_RIGHT, 1, {}, {324, 0, 0}},
        {MOVE_LEFT, 1, {}, {-324, 0, 0}},
    };
    // The window has to outlive all the cases, so the exit must not destroy it. This is also why
    // the action passed to PopEnd is never run.
    pop->isFadeOutDestroy = false;
    WakeAsWindow();
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        // New content for each kind keeps the scale, rotation or offset of the previous exit out
        // of the next case.
        pop->content = content = window->AddChild("content");
        pop->animatePopIn = pop->animatePopOut = c.kind;
        pop->PopStart();
        // A move enters from the side opposite to its exit: MOVE_UP starts at y = -576, rests at 0
        // and leaves to 576. Scale and angles are the same at both ends.
        ExpectPose(c.scale, c.angles, -c.leavesTo);
        RunSeconds(0.6);
        ExpectPose(1, {}, {});
        pop->PopEnd([this] { ++closed; });
        RunSeconds(0.6);
        ExpectPose(c.scale, c.angles, c.leavesTo);
    }
    EXPECT_TRUE(window->active());
    EXPECT_EQ(closed, 0) << "an exit that neither disables nor destroys runs no action";
}

TEST_F(UIPopAnimateTest, AScaleExitDoesNotTakeTheExitEase) {
    pop->easePopOut = Ease::Linear;
    pop->speedPopOut = 1;
    pop->isFadeOutDestroy = false;
    WakeAsWindow();
    const auto shareAtHalfTime = [this](UIPopAnimate::ANIMATE_STATE kind, float endScale) {
        content->SetLocalScale(1);
        pop->animatePopOut = kind;
        pop->PopEnd();
        RunSeconds(0.5);
        // Turns the scale into the share of the way covered, so that kinds with different end
        // scales compare: SPREAD at 1.75 gives (1.75 - 1) / (2.5 - 1) = 0.5.
        const float share = InverseLerp(1, endScale, content->localScale().x);
        RunSeconds(0.6);
        return share;
    };
    EXPECT_NEAR(shareAtHalfTime(SPREAD, 2.5f), 0.5, 0.03);
    // Half the time with a linear ease would give 0.5. SCALE is already past 0.6, a scale below
    // 0.82, so it runs on an ease of its own.
    EXPECT_GT(shareAtHalfTime(SCALE, 0.7f), 0.6);
}

TEST_F(UIPopAnimateTest, ADisabledPopupRemembersItsActionAndAnEnterDoesNotStopAnExit) {
    pop->isFadeOutDisable = true;
    WakeAsWindow();
    // Adds 1 if the window is already inactive when the action runs, and 100 if it is still shown,
    // so the total also proves the order.
    pop->PopEnd([this] { closed += window->active() ? 100 : 1; });
    RunSeconds(0.6);
    window->SetActive(true);
    // No action is passed this time, yet the total becomes 2: the action of the first exit is kept
    // and run again. The PopStart that follows does not cancel the exit.
    pop->PopEnd();
    pop->PopStart();
    RunSeconds(1);
    EXPECT_EQ(closed, 2);
}

TEST_F(UIPopAnimateTest, ADestroyedPopupRunsItsActionOnceBeforeItGoes) {
    WakeAsWindow();
    // Here the order is the reverse of disabling: the action runs while the window still exists.
    // The second PopEnd neither drops the action nor runs it twice.
    pop->PopEnd([this] { closed += window ? 1 : 100; });
    pop->PopEnd();
    RunSeconds(1);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(window);
}

TEST_F(UIPopAnimateTest, TheBackdropKeepsItsAlphaThroughOverlappingEnters) {
    pop->darkImage = window->AddChild("dark").Add<Image>(kBlack.WithAlpha(0.8f));
    pop->delayEndTime = 0;
    pop->delayStartTime = 9;
    pop->isAutoEndAnimate = false;
    window->SetActive(true);
    EXPECT_EQ(pop->darkImage->alpha(), 0);
    // The backdrop is at alpha 0 when this second enter begins. Taking the current alpha as the
    // target would leave it invisible, so the 0.8 it was made with has to be remembered.
    pop->PopStart();
    RunSeconds(0.6);
    EXPECT_EQ(pop->darkImage->alpha(), 0.8f);
}

TEST_F(UIPopAnimateTest, ContentThatDoesNotFadeInIsOpaqueFromItsFirstFrameAndOnlyTheBackdropFades) {
    pop->darkImage = window->AddChild("dark").Add<Image>(kBlack.WithAlpha(0.8f));
    pop->isFadeInContent = false;
    pop->isFadeOutDisable = true;
    WakeAsWindow();
    // An exit goes first so that the next enter finds a popup that has already been faded out, and
    // has to restore the content to opaque at once.
    pop->PopEnd();
    RunSeconds(1);
    window->SetActive(true);
    pop->PopStart();
    EXPECT_EQ(pop->canvasGroup->alpha(), 1);
    EXPECT_EQ(pop->darkImage->alpha(), 0);
    RunSeconds(0.6);
    EXPECT_EQ(pop->darkImage->alpha(), 0.8f);
}

}  // namespace
}  // namespace kit
