/*
 * Steps the physics world through simulated frames and checks where bodies come to rest, which
 * contacts are reported and what rays hit. The fixture puts a floor on a layer of its own, so that
 * a ray can leave it out, and Body and Ball place objects above it. A Feeler records reports in
 * the order they come and can run a callback within one. After each test the list of caught errors
 * must be empty, so an error swallowed inside a callback still fails it.
 */
#include <gtest/gtest.h>

#include "engine/Loop.h"
#include "engine/core/Log.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Physics.h"
#include "engine/tween/ObjectTweens.h"
#include "tests/engine/support/Frames.h"

namespace engine {
namespace {

using test::RunFrames;
using test::RunSeconds;

constexpr int kFloorLayer = 5;
/// The library lets shapes keep a skin between them.
constexpr float kSkin = 0.02f;

class Feeler : public Behaviour<Feeler, ContactListener> {
public:
    void OnContact(Collider& other) override { Note("contact ", other); }
    void OnTrigger(Collider& other) override { Note("trigger ", other); }

    std::vector<std::string> felt;
    std::function<void()> then;

private:
    // Notes the report first and calls back last, since the callback may destroy the object that
    // this Feeler belongs to.
    void Note(const std::string& kind, const Collider& other) {
        felt.push_back(kind + other.object().name);
        if (then) then();
    }
};

class PhysicsTest : public testing::Test {
protected:
    /// The floor's top is at y = 0.
    PhysicsTest() {
        floor->layer = kFloorLayer;
        auto& box = floor->Add<BoxCollider>();
        box.SetSize({20, 2});
        box.SetOffset({0, -1});
    }
    void TearDown() override { EXPECT_EQ(Errors::caught(), std::vector<std::string>()); }

    static RigidBody& Body(Object& object, Vector2 at, BodyType type = BodyType::Dynamic) {
        object.SetPosition({at, 0});
        auto& body = object.Add<RigidBody>();
        body.SetType(type);
        return body;
    }
    // The circle has a radius of 0.5, so a ball at rest on the floor has its centre at y = 0.5.
    static Object& Ball(const std::string& name, Vector2 at) {
        Object& ball = Object::Create(name);
        ball.Add<CircleCollider>();
        Body(ball, at).freezeRotation = true;
        return ball;
    }

    Ref<Object> floor = Object::Create("floor");
};

TEST_F(PhysicsTest, ABallFallsRestsSleepsAndFollowsItsTweenedScale) {
    Object& ball = Ball("ball", {0, 2});
    auto& feeler = ball.Add<Feeler>();
    RunSeconds(2);
    EXPECT_NEAR(ball.position().y, 0.5, kSkin);
    EXPECT_TRUE(ball.Get<RigidBody>()->sleeping());

    // Growing to scale 2 doubles the radius, so the centre rises to 1. The contact lasts
    // throughout and is reported just once.
    Scale(ball, 2, 0.5f);
    RunSeconds(2);
    EXPECT_NEAR(ball.position().y, 1, kSkin);
    EXPECT_EQ(feeler.felt, std::vector<std::string>{"contact floor"});

    // The floor's top drops to -1, and the resting ball has to wake and follow it: -1 + 1 = 0.
    floor->SetPosition({0, -1, 0});
    RunSeconds(2);
    EXPECT_NEAR(ball.position().y, 0, kSkin);
}

TEST_F(PhysicsTest, ShortFramesAreInterpolatedLongOnesBoundedAndHeldOnesStill) {
    RigidBody& body = Body(Object::Create("flier"), {0, 5}, BodyType::Kinematic);
    body.SetVelocity({60, 0});
    for (int frame = 1; frame <= 10; ++frame) {
        // At speed 60 a step moves the body 1 unit. Frames of 0.4 steps must show 0.4, 0.8, 1.2
        // and so on, though whole steps alone would give 0, 0, 1.
        Loop::Step(Physics::kStepSeconds * 0.4);
        ASSERT_NEAR(body.object().position().x, frame * 0.4, 1e-3);
    }
    // The frame is longer than the steps allowed in one, so the body advances by that many and the
    // rest of the time is dropped.
    Loop::Step(0.3);
    EXPECT_NEAR(body.object().position().x, 4 + Physics::kMostStepsPerFrame, 1e-3);

    Physics::held = true;
    RunSeconds(1);
    Physics::held = false;
    // The held second is not made up for: one frame later the body is a single unit further.
    RunFrames();
    EXPECT_NEAR(body.object().position().x, 5 + Physics::kMostStepsPerFrame, 1e-3);
}

TEST_F(PhysicsTest, AKinematicChildRidesAlongAndADynamicOneGoesItsOwnWay) {
    Object& ball = Ball("ball", {0, 5});
    Object& rider = ball.AddChild("rider");
    Body(rider, {2, 5}, BodyType::Kinematic);
    rider.Add<CircleCollider>();
    RigidBody& floater = Body(ball.AddChild("floater"), {4, 5});
    floater.gravityScale = 0;
    // Frames that don't divide evenly into steps, so that the rider is also checked between steps.
    for (int frame = 0; frame < 200; ++frame) Loop::Step(0.011);

    EXPECT_LT(glm::distance(rider.localPosition(), Vector3(2, 0, 0)), 1e-3);
    // Layer 0 leaves out the floor. The ball rests at 0.5, and the rider's circle beside it must
    // reach up to 1, which shows that its collider came down too and not just its object.
    EXPECT_NEAR(Physics::RayCast({2, 9}, {0, -1}, 20, {0})->point.y, 1, kSkin);
    EXPECT_NEAR(floater.object().position().y, 5, 1e-3);
}

TEST_F(PhysicsTest, TriggersReportAndAGroupPassesThroughItself) {
    Object& zone = Object::Create("zone");
    zone.SetPosition({0, 2, 0});
    zone.Add<CircleCollider>().isTrigger = true;
    Object& ball = Ball("ball", {0, 4});
    Object& below = Ball("below", {0, 0.5f});
    // Both colliders get the same group, so the falling ball passes through the one below and
    // reports only the zone and the floor.
    ball.Get<Collider>()->group = below.Get<Collider>()->group = ball;
    auto& feeler = ball.Add<Feeler>();
    RunSeconds(2);
    EXPECT_EQ(feeler.felt, (std::vector<std::string>{"trigger zone", "contact floor"}));
}

TEST_F(PhysicsTest, AReportMaySwitchOffOrDestroyWhatLaterReportsAreAbout) {
    for (const bool destroy : {false, true}) {
        // The centres are 0.8 apart and the radii add up to 1, so the two overlap from the start
        // and each is due a report.
        const Ref<Object> left = Ball("left", {-0.4f, 5});
        const Ref<Object> right = Ball("right", {0.4f, 5});
        int reports = 0;
        for (const auto& each : {left, right}) {
            // The Ref is captured by copy because the callback runs in RunFrames, after this
            // loop's variable is gone.
            each->Add<Feeler>().then = [&, each] {
                ++reports;
                destroy ? each->DestroyNow() : each->Get<Collider>()->SetEnabled(false);
            };
        }
        RunFrames(3);
        // Whichever hears first removes itself, and the report still due to the other must then be
        // dropped.
        EXPECT_EQ(reports, 1);
        for (const auto& each : {left, right}) {
            if (each) each->DestroyNow();
        }
    }
}

TEST_F(PhysicsTest, JointsHoldAndComeBackWithTheirBody) {
    RigidBody& hook = Body(Object::Create("hook"), {0, 10}, BodyType::Static);
    RigidBody& rigid = Body(Object::Create("rigid"), {0, 9});
    rigid.object().SetLocalScale(2);
    rigid.object().Add<DistanceJoint>().connectedBody = hook;
    RigidBody& springy = Body(Object::Create("springy"), {0, 9});
    auto& spring = springy.object().Add<SpringJoint>();
    spring.connectedBody = hook;
    spring.dampingRatio = 1;
    Object& hinged = Ball("hinged", {3, 10});
    hinged.Get<RigidBody>()->freezeRotation = false;
    auto& hinge = hinged.Add<HingeJoint>();
    hinge.connectedBody = hook;
    // From the ball at (3, 10) this anchor falls on the hook at (0, 10). Rotation is freed above
    // so that the ball can swing about it.
    hinge.anchor = {-3, 0};
    RunSeconds(0.5);
    EXPECT_LT(hinged.position().y, 9.5);
    EXPECT_NEAR(glm::distance(hinged.toWorld().Point({-3, 0, 0}), hook.object().position()), 0, kSkin);

    hook.object().SetActive(false);
    RunSeconds(0.3);
    // Lower than the 8 at which the joint holds it, so the body really fell while the hook was
    // off.
    EXPECT_LT(rigid.object().position().y, 7.7);
    hook.object().SetActive(true);
    RunSeconds(3);
    EXPECT_NEAR(rigid.object().position().y, 8, kSkin);
    // A spring of 1 Hz sags by g/(2π)² under its load, whatever the mass, below its rest at 9.
    EXPECT_NEAR(springy.object().position().y, 9 - Physics::kGravity / (4 * kPi * kPi), kSkin);
}

TEST_F(PhysicsTest, ARayFindsTheNearestColliderOfItsLayersWithoutWaitingForAStep) {
    Object& ball = Ball("ball", {0, 2});
    // The direction has length 3, yet the distance comes out in world units: 5 - 2.5 = 2.5 to the
    // ball's top.
    const auto down = [](LayerMask layers) { return Physics::RayCast({0, 5}, {0, -3}, 20, layers); };
    EXPECT_NEAR(down({0, kFloorLayer})->distance, 2.5, 1e-3);
    EXPECT_EQ(down({kFloorLayer})->collider->object().name, "floor");
    // No frame runs between the move and the next ray, which must already miss the ball.
    ball.SetPosition({3, 2, 0});
    EXPECT_FALSE(down({0}));
}

}  // namespace
}  // namespace engine
