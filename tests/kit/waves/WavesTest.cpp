/*
 * Checks the wave components by running a known number of frames and comparing the result with the
 * value of the wave at that phase. The default period spans 240 frames, so 60 frames are a quarter
 * of a cycle, where a sine peaks. The tests cover the shapes, the channels they drive, the random
 * spreads, groups of children, colours and texture offsets. Shared materials are checked for
 * staying unchanged while a renderer shows its own values.
 */
#include <array>

#include "engine/core/Clock.h"
#include "engine/core/Orientation.h"
#include "engine/core/Random.h"
#include "kit/waves/BhvSine.h"
#include "kit/waves/SineColor.h"
#include "kit/waves/TextureScrollers.h"
#include "tests/engine/support/Frames.h"
#include "tests/kit/support/Places.h"

namespace kit {
namespace {

using namespace engine::test;
using namespace kit::test;
using Movement = BhvSine::Movement;
using Wave = SineBase::Wave;

BhvSine& Swing(Object& object, Movement movement, float magnitude) {
    auto& sine = object.Add<BhvSine>();
    sine.SetMagnitude(magnitude);
    sine.SetMovement(movement);
    return sine;
}

TEST(Waves, EachShapeRunsItsCourseAndRestsAtItsStartWithoutAPeriod) {
    // At 0, 1/8, 3/8, 5/8 and 7/8 of the cycle.
    const std::pair<Wave, std::array<float, 5>> shapes[] = {
        {Wave::sine, {0, 0.7071f, 0.7071f, -0.7071f, -0.7071f}},
        {Wave::triangle, {0, 0.5f, 0.5f, -0.5f, -0.5f}},
        {Wave::sawtooth, {-1, -0.75f, -0.25f, 0.25f, 0.75f}},
        {Wave::reverseSawtooth, {1, 0.75f, 0.25f, -0.25f, -0.75f}},
        {Wave::square, {-1, -1, -1, 1, 1}},
    };
    for (const auto& [wave, values] : shapes) {
        auto& sine = Swing(MakeAt({10, 0, 0}), Movement::horizontal, 2);
        sine.wave = wave;
        for (int step = 1; step < 5; ++step) {
            // The first 30 frames reach 1/8 of the cycle and each further 60 add a quarter, which
            // keeps the samples away from the corners and jumps of the shapes.
            RunFrames(step == 1 ? 30 : 60);
            // The wave swings about the place where the object started: sawtooth at 1/8 gives 10 +
            // 2 * -0.75 = 8.5.
            EXPECT_NEAR(sine.object().position().x, 10 + 2 * values[step], 1e-3);
        }
        // A period of zero must not cause a division by zero; the value falls back to the start of
        // the wave, the first entry in the table.
        sine.period = 0;
        RunFrames(2);
        EXPECT_EQ(sine.GetValue(), 2 * values[0]);
    }
}

TEST(Waves, EachMovementChangesItsOwnChannel) {
    const Vector3 zero(0), one(1);
    const struct {
        Movement movement;
        Vector3 position, scale, angles;
    } cases[] = {
        {Movement::horizontal, {2, 0, 0}, one, zero}, {Movement::vertical, {0, 2, 0}, one, zero},
        {Movement::depth, {0, 0, 2}, one, zero},      {Movement::scale, zero, {3, 3, 3}, zero},
        {Movement::scaleX, zero, {3, 1, 1}, zero},    {Movement::scaleY, zero, {1, 3, 1}, zero},
        {Movement::scaleZ, zero, {1, 1, 3}, zero},    {Movement::eulerX, zero, one, {2, 0, 0}},
        {Movement::eulerY, zero, one, {0, 2, 0}},     {Movement::eulerZ, zero, one, {0, 0, 2}},
        {Movement::value, zero, one, zero},           {static_cast<Movement>(11), zero, one, zero},
    };
    const LogCapture log;
    for (const auto& each : cases) {
        Object& object = MakeAt(zero);
        // The phase is counted in cycles and wraps: 1.25 equals 0.25, the peak, so the offset is
        // the full 2. Scale is changed from its start, 1 + 2 = 3.
        Swing(object, each.movement, 2).setPase(1.25f);
        EXPECT_TRUE(IsAt(object.localPosition(), each.position));
        EXPECT_TRUE(IsAt(object.localScale(), each.scale));
        EXPECT_TRUE(IsAt(object.localEulerAngles(), each.angles));
    }
    // The whole table logs one line, from the movement cast from 11. Movement::value moves nothing
    // either, but is valid and stays quiet.
    EXPECT_EQ(log.lines(), std::vector<std::string>{"Invalid sin movement type"});

    auto& pitch = Swing(MakeAt(zero), Movement::eulerX, 100);
    pitch.setPase(0.25f);
    EXPECT_NEAR(pitch.object().localEulerAngles().x, 280, 0.01);
    pitch.setPase(0.75f);
    EXPECT_NEAR(pitch.object().localEulerAngles().x, 80, 0.01);
}

TEST(Waves, SwingsOnAboutANewPlaceAndHoldsItsPhaseWhileDisabled) {
    Object& object = MakeAt({0, 5, 0});
    auto& bob = Swing(object, Movement::vertical, 1);
    RunFrames(30);
    object.SetPosition(object.position() + Vector3(0, 3, 0));
    bob.SetEnabled(false);
    RunFrames(17);
    bob.SetEnabled(true);
    RunFrames(30);
    // 30 + 30 enabled frames make a quarter cycle, the peak: 5 + 3 + 1 = 9. Counting the 17
    // disabled frames, or returning to the old centre, would miss it.
    EXPECT_NEAR(object.position().y, 9, 1e-3);

    // The angle reads back wrapped each time that it passes 0.
    Object& sign = MakeAt({});
    Swing(sign, Movement::eulerZ, 10);
    // 900 frames are 3.75 cycles, the lowest point: -10, which reads back as 350. A wrapped
    // reading mistaken for a move by someone else would shift the centre by 360 each time.
    RunFrames(240 * 3 + 180);
    EXPECT_NEAR(sign.localEulerAngles().z, 350, 0.01);
}

TEST(Waves, OnlyASpreadDrawsRandomNumbers) {
    Random::Seed(7);
    // A second source with the same seed repeats the draws, so the test can predict them. A draw
    // made before Init would shift the sequence and break the match.
    RandomSource expected(7);
    auto& sine = Swing(MakeAt({}), Movement::value, 2);
    sine.wave = Wave::sawtooth;
    sine.periodOffset = 1;
    sine.periodOffsetRandom = 2;
    sine.magnitudeRandom = 3;
    sine.Init();
    sine._UpdateFromPhase();
    // The offset is in seconds and is divided by the period of 4. Its random part is drawn first
    // and that of the magnitude second, so these two statements must keep their order.
    const float cycles = (1 + 2 * expected.Range(0.0f, 1.0f)) / 4;
    EXPECT_NEAR(sine.value, (2 * cycles - 1) * (2 + 3 * expected.Range(0.0f, 1.0f)), 1e-4);
    EXPECT_EQ(sine.magnitude(), 2);
}

TEST(Waves, ASwayTurnsAboutTheParentsAxis) {
    Object& object = MakeAt({});
    auto& sway = object.Add<BhvSineRotate>();
    object.SetLocalEulerAngles({0, 90, 0});
    // Has to follow the turn, so that the sway takes the turned pose as its rest.
    sway.ResetState();
    sway.SetMagnitude(90);
    RunFrames(60);
    // The yaw of 90 degrees points forward along x, and a quarter cycle adds 90 degrees about the
    // parent's z, which lifts it to up. About the object's own z, forward would not have moved.
    EXPECT_TRUE(IsAt(ForwardOf(object), kUpAxis));
}

TEST(Waves, AGroupStaggersItsChildren) {
    Object& row = MakeAt({}, 3);
    // While the row is inactive the group can be configured before it sets up its children.
    row.SetActive(false);
    row.child(1).Add<BhvSine>();
    auto& group = row.Add<BhvSineGroup>();
    group.intervalTime = 0.5f;
    group.magnitude = 4;
    group.wave = Wave::triangle;
    row.SetActive(true);
    RunFrames(30);
    // After 0.5 s the children stand at 0.5, 1 and 1.5 s of a 4 s triangle: 1/8, 1/4 and 3/8 of
    // the cycle, giving 4 * 0.5, 4 * 1 and 4 * 0.5.
    ExpectShownAt(row, {{0, 2, 0}, {0, 4, 0}, {0, 2, 0}});
    // The child that already had a BhvSine is given no second one, as two would both move it.
    EXPECT_EQ(row.child(1).GetAll<BhvSine>().size(), 1u);
}

TEST(Waves, ColoursPulseFromTheMiddleAndLeaveASharedMaterialAlone) {
    const Material shared = Material::Create({}, {0, 0, 1, 1});
    auto& mesh = MakeAt({}).Add<MeshRenderer>();
    mesh.SetMaterial(shared);
    mesh.object().Add<MaterialSineColor>();
    auto& image = MakeAt({}).Add<Image>(kBlack);
    auto& pulse = image.object().Add<UISineColor>();
    // Turns a colour into a vector, so that IsAt can compare it; alpha is left out.
    const auto rgb = [](Color color) { return Vector3(color.r, color.g, color.b); };

    RunFrames(60);
    EXPECT_TRUE(IsAt(rgb(mesh.material().color()), {1, 0, 0}));
    EXPECT_TRUE(IsAt(rgb(image.color()), {1, 0, 0}));
    // 180 frames in total reach the opposite end of the wave, half a cycle after the red peak.
    RunFrames(120);
    EXPECT_TRUE(IsAt(rgb(mesh.material().color()), {0, 0, 1}));
    EXPECT_TRUE(IsAt(rgb(image.color()), {1, 1, 1}));
    EXPECT_EQ(shared.color(), (Color{0, 0, 1, 1}));

    pulse.Init();
    RunFrames(60);
    EXPECT_TRUE(IsAt(rgb(image.color()), {1, 1, 1})) << "it starts half a period back";
}

TEST(Waves, TexturesScroll) {
    const Material shared = Material::Create();
    auto& mesh = MakeAt({}).Add<MeshRenderer>();
    mesh.SetMaterial(shared);
    mesh.object().Add<UVLooper>().uvSpeed = {2, -1};
    auto& image = MakeAt({}).Add<Image>();
    auto& scroll = image.object().Add<UIScrollImage>();
    scroll.velocity = {2, -1};

    RunFrames(60);
    EXPECT_TRUE(IsAt({mesh.material().textureOffset(), 0}, {2, -1, 0}));
    EXPECT_EQ(shared.textureOffset(), Vector2(0));
    // The image scrolls against its velocity while the mesh follows its speed, so equal settings
    // give opposite offsets after one second.
    EXPECT_TRUE(IsAt({image.material().textureOffset(), 0}, {-2, 1, 0}));
    // The image gets its own material from the scroller, and removing the scroller must take that
    // material away again.
    scroll.DestroyNow();
    EXPECT_FALSE(image.material());
}

}  // namespace
}  // namespace kit
