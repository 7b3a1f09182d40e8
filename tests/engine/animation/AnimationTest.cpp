/*
 * Each test poses an object through a clip whose effect is a plain x position, lets a set stretch
 * of game time pass, and reads the x back as a measure of how far the clip has played. The first
 * tests drive a single clip by hand; the last lets a small state machine choose between clips.
 */
#include <gmock/gmock.h>

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/Object.h"
#include "tests/engine/support/Frames.h"

namespace engine::test {
namespace {

// The phase runs from 0 to 1 over the one second, so x is the target times the phase:
// `SlideTo(10)` stands at 5 after half a second.
AnimationClip SlideTo(float x, bool loop = false) {
    return {.length = 1, .loop = loop, .pose = [x](Object& target, float phase) {
                target.SetLocalPosition({x * phase, 0, 0});
            }};
}

TEST(ClipPlayer, PlaysToItsLastLookAndCanBePutBackToItsFirst) {
    Object& object = Object::Create("animated");
    auto& player = object.Add<ClipPlayer>();
    player.clip = SlideTo(10);
    player.Play();
    RunSeconds(0.5);
    EXPECT_NEAR(object.localPosition().x, 5, 0.01);
    RunSeconds(1);
    EXPECT_EQ(object.localPosition().x, 10);
    EXPECT_FALSE(player.playing());

    // `Play` starts over and `Sample` writes that first look at once, so x falls from 10 to 0
    // before `Stop`. The second that follows shows that a stopped clip moves nothing.
    player.Play();
    player.Sample();
    player.Stop();
    RunSeconds(1);
    EXPECT_EQ(object.localPosition().x, 0);
}

TEST(ClipPlayer, BegunByATaskTakesItsFirstLookBeforeTheFrameIsDrawn) {
    Object& object = Object::Create("animated");
    object.SetLocalPosition({5, 0, 0});
    auto& player = object.Add<ClipPlayer>();
    player.clip = SlideTo(10);
    RunFrames();
    // The object stands at 5 and the clip begins inside a task of the next frame. That same frame
    // must already show phase 0, or the old place would flash up once.
    const Task<> later = player.After(0, [&] { player.Play(); });
    RunFrames();
    EXPECT_EQ(object.localPosition().x, 0);
    RunSeconds(0.5);
    EXPECT_NEAR(object.localPosition().x, 5, 0.2);
}

TEST(Animator, FollowsTriggersAndClipEnds) {
    Object& object = Object::Create("animated");
    auto& animator = object.Add<Animator>();
    // Each transition is a target and its trigger; one without a trigger is taken when the clip
    // ends. The looping "idle" does not take its own: after 2.5 s it is at phase 0.5, so x is 1.
    animator.states = {{"idle", SlideTo(2, true), {{"nowhere", ""}, {"jump", "go"}}},
                       {"jump", SlideTo(10), {{"idle", ""}}}};
    RunFrames();
    RunSeconds(2.5);
    EXPECT_EQ(animator.stateName(), "idle");
    EXPECT_NEAR(object.localPosition().x, 1, 0.01);

    animator.SetTrigger("go");
    RunSeconds(0.9);
    EXPECT_EQ(animator.stateName(), "jump");
    // The jump lasts 1 s, so it is still on at 0.9 s and over at 1.2 s. A trigger left set would
    // have sent "idle" straight back to "jump".
    RunSeconds(0.3);
    EXPECT_EQ(animator.stateName(), "idle") << "the trigger is used up";
}

}  // namespace
}  // namespace engine::test
