#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "framework/controls/CameraSurround.h"
#include "framework/controls/InputPhoneVibrate.h"
#include "framework/controls/SteeringWheel.h"
#include "tests/engine/support/Frames.h"
#include "tests/engine/support/Touches.h"

namespace framework {
namespace {

using namespace engine::test;

class Orbit : public testing::Test {
protected:
    Object& pivot = Object::Create("pivot");
    Camera& camera = pivot.AddChild("camera").Add<Camera>();
    CameraSurround& orbit = pivot.Add<CameraSurround>();
};

TEST_F(Orbit, ADragTurnsWithinItsLimitsAndTheNextStartsWithoutAJump) {
    PressAt({500, 500});
    MovePointerTo({600, 400});
    ReleaseAt({600, 400});
    PressAt({100, 100});
    EXPECT_EQ(orbit.targetEulerAngles, Vector3(7.3f, 15, 0));
    RunSeconds(2);
    EXPECT_NEAR(pivot.eulerAngles().x, 7.3, 0.01);
    EXPECT_NEAR(pivot.eulerAngles().y, 15, 0.01);

    orbit.SetCameraState({5, 175, 0}, 1);
    MovePointerTo({150, 200});
    EXPECT_EQ(orbit.targetEulerAngles, Vector3(0, -175, 0));
}

TEST_F(Orbit, TheWheelZoomsWithinBoundsAndTheMiddleButtonResets) {
    for (const auto& [notches, scaler] : {std::pair(-500.0f, 0.0f), {500, 2}}) {
        Input::TurnWheel(notches);
        RunSeconds(2);
        EXPECT_NEAR(camera.orthographicSize, 5 * scaler, 0.01);
        EXPECT_NEAR(camera.fieldOfView, 60 * scaler, 0.01);
    }
    Input::PressMiddle();
    RunSeconds(2);
    EXPECT_NEAR(camera.orthographicSize, 5, 0.01);
}

TEST_F(Orbit, MayIgnoreDragsOnTheUI) {
    const Vector2 onPanel = CenterOf(AddBox(MakeCanvas(), "panel"));
    orbit.isUIBlock = true;
    Drag(onPanel, onPanel + Vector2(40, 0));
    EXPECT_EQ(orbit.targetEulerAngles.y, 0);
}

class Wheel : public testing::Test {
protected:
    Wheel() {
        wheel.backGround = object.AddChild("picture");
        wheel.OnValueChanged.Listen([this] { ++reports; });
    }

    Vector2 Rim(float degrees) const {
        const float radians = degrees * kDegreesToRadians;
        return CenterOf(object) + 150.0f * Vector2(std::cos(radians), std::sin(radians));
    }
    void Press(float degrees, int finger = 0) const {
        Input::Press(Rim(degrees), finger);
        RunFrames();
    }
    float TurnTo(float degrees, int finger = 0) const {
        Input::Move(Rim(degrees), finger);
        RunFrames();
        return wheel.Value();
    }

    Object& object = AddBox(MakeCanvas(), "wheel", {0, 0}, {400, 400});
    SteeringWheel& wheel = object.Add<SteeringWheel>();
    int reports = 0;
};

TEST_F(Wheel, StaysOnOneSideUntilTheFingerComesBack) {
    Press(0);
    const std::pair<float, float> steps[] = {
        {45, -0.5f}, {150, -0.9989f}, {-150, -0.9989f}, {1, -0.0111f}, {-45, 0.5f}};
    for (const auto& [degrees, value] : steps) EXPECT_NEAR(TurnTo(degrees), value, 1e-3) << degrees;
}

TEST_F(Wheel, IgnoresASecondFingerAndSpringsBackInSilence) {
    Press(0);
    TurnTo(45);
    Press(180, 1);
    EXPECT_NEAR(TurnTo(200, 1), -0.5, 1e-3);
    Input::Release(Rim(200), 1);
    RunSeconds(1);
    EXPECT_TRUE(wheel.IsDraging());

    reports = 0;
    Input::Release(Rim(45), 0);
    RunSeconds(2);
    EXPECT_EQ(reports, 0);
    EXPECT_NEAR(wheel.Value(), -0.5, 1e-3);
    EXPECT_NEAR(DeltaAngle(0, wheel.backGround->localEulerAngles().z), 0, 0.1);
}

TEST_F(Wheel, DoesNotTurnFromAHoldStraightAboveItsCentre) {
    Press(90, Input::kMouse);
    EXPECT_EQ(TurnTo(130, Input::kMouse), 0);
    EXPECT_TRUE(wheel.IsDraging());
}

TEST_F(Wheel, ReportsZeroForAFingerThatLeftWhileItWasDisabled) {
    Press(0);
    TurnTo(45);
    wheel.SetEnabled(false);
    Input::Release(Rim(45), 0);
    RunFrames();
    wheel.SetEnabled(true);
    RunFrames();
    EXPECT_FALSE(wheel.IsDraging());
    EXPECT_EQ(wheel.Value(), 0);
}

TEST(ShakeDetector, HearsOnlyASharpJerkToTheRight) {
    int jerks = 0;
    Object::Create("detector").Add<InputPhoneVibrate>().OnPhoneVibrate.Listen([&] { ++jerks; });
    for (const auto& [x, heard] : {std::pair(0.9f, 0), {1.8f, 0}, {-2, 0}, {0, 1}, {2, 2}, {2, 2}}) {
        Input::acceleration.x = x;
        RunFrames();
        EXPECT_EQ(jerks, heard) << x;
    }
}

}  // namespace
}  // namespace framework
