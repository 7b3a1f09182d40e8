/*
 * Runs the motion components frame by frame and compares positions and axes with values that
 * follow from their speeds. Sixty frames make one second, so most expected numbers can be derived
 * by summing the steps. Besides the paths, the tests cover what happens when a target is hidden,
 * destroyed or was never set, and several end by checking that no error was caught. Callbacks are
 * counted or written to a string, to show that they come once and in order.
 */
#include "engine/core/Log.h"
#include "engine/core/Orientation.h"
#include "kit/motions/BhvAngleClamp.h"
#include "kit/motions/BhvBullet.h"
#include "kit/motions/BhvCameraFollow.h"
#include "kit/motions/BhvMoveTo.h"
#include "kit/motions/BhvPin.h"
#include "kit/motions/BhvRotate.h"
#include "kit/motions/BhvShake.h"
#include "kit/motions/BhvTrackTo.h"
#include "tests/engine/support/Frames.h"
#include "tests/kit/support/Places.h"

namespace kit {
namespace {

using namespace engine::test;
using namespace kit::test;

TEST(BhvMoveTo, GathersSpeedFacesItsGoalAndLandsWhereThatWasLastSeen) {
    Object& object = MakeAt({});
    Object& goal = MakeAt({10, 0, 0});
    auto& move = object.Add<BhvMoveTo>();
    int arrivals = 0;
    move.onFinishEvents.Listen([&] { ++arrivals; });
    // Start speed 0, top speed 6, acceleration 12. The top is reached after 30 frames and 1.55
    // units, and 30 more frames at 0.1 give the 4.55 below.
    move.setSpeed(0, 6, 12);
    move.MoveToObject(goal);
    RunFrames(60);
    EXPECT_TRUE(IsAt(object.position(), {4.55f, 0, 0}));
    EXPECT_TRUE(IsAt(ForwardOf(object), kRightAxis));

    goal.DestroyNow();
    RunSeconds(2);
    EXPECT_EQ(object.position(), Vector3(10, 0, 0));
    EXPECT_EQ(arrivals, 1);

    move.followForever = true;
    move.MoveToObject(MakeAt({}));
    // The point replaces the object as goal. The mover already stands on it, and following forever
    // announces an arrival on all three frames: 1 + 3 = 4.
    move.MoveTo({10, 0, 0});
    RunFrames(3);
    EXPECT_EQ(arrivals, 4);
    EXPECT_TRUE(Errors::caught().empty());
}

TEST(BhvMoveTo, AMoveThatIsStartedOnArrivalDoesNotJump) {
    Object& object = MakeAt({});
    auto& move = object.Add<BhvMoveTo>();
    move.activeAtStart = true;
    // The first arrival comes at the start position and sets the next goal from inside the event.
    // One second later the object has moved about 1 unit, so nothing was made up for in a leap.
    move.onFinishEvents.Listen([&] { move.MoveTo({0, 50, 0}); });
    RunFrames(60);
    EXPECT_TRUE(IsAt(object.position(), {0, 1, 0}));

    // This takes 100 / 60 = 1.67 off the speed in one frame, more than the roughly 1 unit per
    // second it has.
    move.acceleration = -100;
    RunFrames(60);
    EXPECT_TRUE(IsAt(object.position(), {0, 1, 0})) << "it brakes, but never backs away";
}

// Puts a tracker on a fresh object and writes down its callbacks. They hold `this`, so a Pursuer
// must stay where it was built; the flag has to be set before tracking begins.
struct Pursuer {
    explicit Pursuer(bool flat = false) {
        track.mode2d = flat;
        track.onHitTarget = [this] { heard += "hit "; };
        track.onCancelTarget = [this] { heard += "cancel "; };
    }
    Object& object = MakeAt({});
    BhvTrackTo& track = object.Add<BhvTrackTo>();
    std::string heard;
};

TEST(BhvTrackTo, CurvesRoundToAnObjectOrAPointBehindIt) {
    Pursuer missile, flat(true);
    // Both goals lie straight behind the nose, where the cross product of heading and direction is
    // zero and gives no axis to turn about. The trackers must pick one themselves.
    missile.track.Track(MakeAt({0, 0, -20}), 10, 2);
    flat.track.Track(Vector3(0, -20, 0));
    RunFrames();
    // The first frame turns the missile by 18 degrees and the flat one, with its default turning,
    // by 9. In 2D the nose is the up axis, and forward must not tip out of the plane.
    EXPECT_NEAR(ForwardOf(missile.object).z, std::cos(kPi * 2 / 20), 1e-3);
    EXPECT_NEAR(UpOf(flat.object).y, std::cos(kPi / 20), 1e-3);

    ASSERT_TRUE(RunUntil([&] { return !missile.track.IsTracking() && !flat.track.IsTracking(); }));
    EXPECT_EQ(missile.heard + flat.heard, "hit hit ");
    EXPECT_TRUE(IsAt(missile.object.position(), {0, 0, -20}, 0.5f));
    EXPECT_TRUE(IsAt(flat.object.position(), {0, -20, 0}, 0.5f));
    EXPECT_TRUE(IsAt(ForwardOf(flat.object), kForwardAxis));
}

TEST(BhvTrackTo, GivesUpOnAHiddenOrDestroyedTargetAfterOneMoreStep) {
    for (const bool destroy : {false, true}) {
        Pursuer missile;
        Object& prey = MakeAt({0, 0, 100});
        missile.track.Track(prey);
        RunFrames();
        destroy ? prey.DestroyNow() : prey.SetActive(false);
        RunFrames(5);
        // One step of 0.5 is made before the target goes and one after; the remaining four frames
        // do not move it.
        EXPECT_TRUE(IsAt(missile.object.position(), {0, 0, 1}));

        missile.track.Track(Vector3(5));
        missile.track.CancelTrack(false);
        EXPECT_FALSE(missile.track.IsTracking());
        missile.track.Track(Vector3(5));
        missile.track.Stop();
        RunFrames();
        // The single "cancel" comes from the lost target. Neither CancelTrack(false) nor Stop
        // reports anything.
        EXPECT_EQ(missile.heard, "cancel ");
        EXPECT_EQ(missile.track.speed, 0);
    }
}

TEST(BhvShake, StaysWithinItsStrengthAndComesBackToTheFirstRestPosition) {
    const Vector3 rest{1, 2, 3};
    Object& object = MakeAt({});
    auto& shake = object.Add<BhvShake>();
    // Moved after the component was added, so the rest position has to be taken when the first
    // shake begins.
    object.SetPosition(rest);
    shake.intensity = {1, 0, 0};
    shake.OnEventShake();
    RunFrames(20);
    // This shake starts while the object is still displaced; taking that spot as the new rest
    // position would make it drift.
    shake.Shake(0, 3);
    float farthest = 0;
    for (int frame = 0; frame < 28; ++frame) {
        RunFrames();
        EXPECT_NE(object.position(), rest);
        farthest = std::max(farthest, glm::distance(object.position(), rest));
    }
    // Intensity 1 times strength 3 bounds the offset at 3, and 28 frames are expected to reach at
    // least 2 of it.
    EXPECT_NEAR(farthest, 2.5f, 0.5f);
    RunFrames(3);
    EXPECT_EQ(object.position(), rest);

    shake.moveingMode = shake.decayMode = true;
    shake.damping = 0.5f;
    shake.Shake(100, 1);
    RunFrames(6);
    EXPECT_NE(object.position(), rest);
    RunFrames();
    EXPECT_EQ(object.position(), rest) << "a shake that fades out returns, even a wandering one";

    // Without the fade, a wandering shake stays where it ends.
    shake.decayMode = false;
    shake.OnEventShake();
    RunSeconds(1);
    EXPECT_NE(object.position(), rest);
}

TEST(BhvBullet, GathersSpeedButSinksEvenly) {
    Object& object = MakeAt({});
    object.SetEulerAngles({0, 90, 0});
    object.Add<BhvBullet>();
    RunFrames(120);
    // Speed starts at 1 and gains 1 per second, which over 120 steps sums to 2 + 2.0167. The fall
    // is a steady 9.8 per second; gathered in the same steps it would have reached -19.76.
    EXPECT_TRUE(IsAt(object.position(), {4.0167f, -19.6f, 0}));
}

TEST(BhvCameraFollow, TrailsBehindTheTargetsHeadingAndTurnsTheShortWay) {
    Object& camera = MakeAt({});
    Object& car = MakeAt({10, 0, 0});
    // At a yaw of 270 the car faces -x, so 5 behind it is x = 15. Its pitch of 20 must not tilt
    // the offset.
    car.SetEulerAngles({20, 270, 0});
    auto& follow = camera.Add<BhvCameraFollow>();
    follow.followTarget = car;
    follow.pinOffset = {0, 3, -5};
    follow.defaultRotation = {30, 77, 0};
    RunFrames();
    EXPECT_TRUE(IsAt(camera.position(), Vector3(15, 3, 0) / 30.0f));
    // From 0 to 270 the short way is 90 degrees backwards, and one frame covers a thirtieth of it,
    // 3 degrees.
    EXPECT_NEAR(camera.eulerAngles().y, 357, 0.01);
    RunSeconds(8);
    EXPECT_TRUE(IsAt(camera.position(), {15, 3, 0}));
    // The pitch of 30 comes from defaultRotation, but its yaw of 77 gives way to the car's
    // heading.
    EXPECT_TRUE(IsAt(ForwardOf(camera), {-0.866f, -0.5f, 0}));

    car.DestroyNow();
    follow.ForceSetPostion();
    RunFrames();
    EXPECT_TRUE(Errors::caught().empty());
}

TEST(BhvCameraFollow, AimsAndHurriesForAWhile) {
    Object& camera = MakeAt({});
    Object& car = MakeAt({});
    auto& follow = camera.Add<BhvCameraFollow>();
    follow.Follow(car, {0, 6, 0});
    follow.ForceSetPostion();
    follow.SetLookAtDelay(0.5f);
    follow.SetRotateSpeedUp(0.5f);
    // Puts the car 6 ahead of wherever the camera is, so the step returned is the share of 6
    // covered in one frame: 1 while hurried, 0.2 afterwards.
    const auto stepAfterMove = [&] {
        const float before = camera.position().x;
        car.SetPosition({before + 6, 0, 0});
        RunFrames();
        return camera.position().x - before;
    };
    EXPECT_NEAR(stepAfterMove(), 1, 1e-3);
    // The aim is taken before the camera steps: 6 across and 6 down make 45 degrees.
    EXPECT_TRUE(IsAt(ForwardOf(camera), {0.7071f, -0.7071f, 0}));
    RunSeconds(0.6);
    EXPECT_FALSE(follow.isLookAt);
    EXPECT_NEAR(stepAfterMove(), 0.2f, 1e-3);
    follow.UnFollow();
    EXPECT_EQ(stepAfterMove(), 0);
}

TEST(Spins, TurnAboutOwnWorldOrAnothersAxis) {
    const auto tilted = []() -> Object& {
        Object& object = MakeAt({2, 0, 0});
        object.SetEulerAngles({0, 0, 90});
        return object;
    };
    // All five start rolled by 90 degrees, so their own y axis lies along world -x and the two
    // kinds of spin end differently.
    Object &own = tilted(), &world = tilted(), &alone = tilted(), &moon = tilted(), &adrift = tilted();
    own.Add<BhvRotate>().angle = {0, 90, 0};
    auto& spin = world.Add<BhvRotate>();
    spin.angle = {0, 90, 0};
    spin.space = BhvRotate::Space::World;
    alone.Add<BhvRotateAlone>().speed = 90;
    // Turned from outside after the component was added; the spin goes on from its own rotation
    // and ends like `world`.
    alone.SetEulerAngles({45, 45, 45});
    auto& orbit = moon.Add<BhvRotateAround>();
    orbit.pivot = MakeAt({1, 0, 0});
    // The length of 5 must not speed up the orbit: a quarter turn takes (2, 0, 0) to (1, 0, -1).
    orbit.rotateAxis = {0, 5, 0};
    orbit.speed = 90;
    // It has no pivot, and the frames must pass without an error.
    adrift.Add<BhvRotateAround>().speed = 90;

    RunFrames(60);
    EXPECT_TRUE(IsAt(ForwardOf(own), kUpAxis));
    for (const Object* each : {&world, &alone, &moon}) {
        EXPECT_TRUE(IsAt(ForwardOf(*each), kRightAxis));
        EXPECT_TRUE(IsAt(UpOf(*each), kForwardAxis));
    }
    EXPECT_TRUE(IsAt(moon.position(), {1, 0, -1}));
    EXPECT_TRUE(Errors::caught().empty());
}

TEST(BhvPin, StaysOnItsTargetUntilUnpinnedOrThatIsGone) {
    Object& object = MakeAt({});
    Object& target = MakeAt({1, 2, 3});
    auto& pin = object.Add<BhvPin>();
    pin.Pin(MakeAt({9, 9, 9}));
    // Let go before a frame has run, the object never moves to the pinned place.
    pin.UnPin();
    RunFrames();
    EXPECT_EQ(object.position(), Vector3(0));

    pin.Pin(target);
    RunFrames();
    target.DestroyNow();
    RunFrames();
    EXPECT_EQ(object.position(), Vector3(1, 2, 3));
    EXPECT_TRUE(Errors::caught().empty());
}

TEST(BhvAngleClamp, HoldsEachNamedAngleWithinItsLimits) {
    using Axis = BhvAngleClamp::ClampAxis;
    Object& object = MakeAt({});
    // Angles are compared as signed values: 300 counts as -60, is held at -30 and reads 330. Where
    // the lower limit exceeds the upper one, as with 50 and 40, a yaw of 0 becomes 50.
    object.Add<BhvAngleClamp>().clampData = {{true, Axis::Z, -30, 30}, {false, Axis::Y, 50, 40}};
    for (const auto& [roll, held] : {std::pair{300, 330}, {20, 20}, {170, 30}}) {
        object.SetLocalEulerAngles({10, 0, roll});
        RunFrames();
        EXPECT_TRUE(IsAt(object.localEulerAngles(), {10, 50, held}));
    }
}

}  // namespace
}  // namespace kit
