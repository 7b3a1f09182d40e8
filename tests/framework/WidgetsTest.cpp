#include <gmock/gmock.h>

#include "engine/Loop.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/UIParticle.h"
#include "engine/render/Batcher.h"
#include "engine/render/Drawing.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/widgets/ButtonDragMove.h"
#include "framework/widgets/FPSWatcher.h"
#include "framework/widgets/MovePoints.h"
#include "framework/widgets/ParticleItem.h"
#include "framework/widgets/UIButtonItem.h"
#include "framework/widgets/UIImageGray.h"
#include "tests/engine/support/Frames.h"
#include "tests/engine/support/Touches.h"

namespace framework {
namespace {

using namespace engine::test;

class Widgets : public testing::Test {
protected:
    void TearDown() override { EXPECT_THAT(Errors::caught(), testing::IsEmpty()); }

    Object& canvas = MakeCanvas();
};

TEST_F(Widgets, EachButtonFeedbackSwingsAsFarAsItsPowerAndEndsWhereItShould) {
    using enum UIButtonItem::TweenType;
    using Reading = float (*)(const Object&);
    const Reading width = [](const Object& o) { return o.localScale().x; };
    const Reading turn = [](const Object& o) { return DeltaAngle(0, o.localEulerAngles().z); };
    const Reading transparency = [](const Object& o) { return 1 - o.Get<Image>()->alpha(); };
    const struct {
        UIButtonItem::TweenType type;
        Reading read;
        float peak, end;
    } cases[] = {{PunchScale, width, 1.18f, 1}, {PunchRotate, turn, 18, 0},     {FadeInOut, transparency, 0.6f, 0},
                 {FadeWave, width, 1.6f, 1.6f}, {FadeWave, transparency, 1, 1}, {PlumBounce, width, 1.06f, 1}};

    for (const auto& each : cases) {
        SCOPED_TRACE(static_cast<int>(each.type));
        Object& button = AddBox(canvas, "button");
        auto& item = button.Add<UIButtonItem>();
        item.trsTarget = button;
        item.type = each.type;
        item.power = 0.6f;
        item.duration = 1;
        item.RunTween();
        float peak = 0;
        for (int frame = 0; frame < 65; ++frame) {
            RunFrames();
            peak = std::max(peak, each.read(button));
        }
        EXPECT_NEAR(peak, each.peak, each.peak * 0.04f);
        EXPECT_NEAR(each.read(button), each.end, 1e-3);
    }
}

TEST_F(Widgets, AButtonFeedbackIsNotQueuedAndOutlastsBeingHidden) {
    Object& button = AddBox(canvas, "button");
    auto& item = button.Add<UIButtonItem>();
    item.trsTarget = button;
    item.RunTween();
    RunFrames(3);
    item.RunTween();
    EXPECT_EQ(Tweens::count(), 1);

    button.SetActive(false);
    RunSeconds(0.3);
    button.SetActive(true);
    EXPECT_EQ(button.localScale(), Vector3(1));
    item.RunTween();
    EXPECT_EQ(Tweens::count(), 1);
}

TEST_F(Widgets, GrayReachesAllImagesButAnyNumberOfExcludedOnes) {
    const auto grayOf = [](const Object& o) { return o.Get<Image>()->material().GetFloat(Material::kGrayRatio); };
    Object& panel = AddBox(canvas, "panel");
    panel.SetActive(false);
    auto& gray = panel.Add<UIImageGray>();
    for (int i = 0; i < 12; ++i) gray.exitGrayArr.push_back(AddBox(panel, "excluded").Get<Image>());
    const Object& icon = AddBox(panel, "icon");
    panel.SetActive(true);

    gray.SetIsGray(true);
    EXPECT_EQ(grayOf(panel), 1);
    EXPECT_EQ(grayOf(icon), 1);
    for (const Ref<Image>& image : gray.exitGrayArr) EXPECT_EQ(grayOf(image->object()), 0);
    gray.SetIsGray(false);
    EXPECT_EQ(grayOf(icon), 0);

    panel.Add<UIImageGraySingle>().SetIsGray(true);
    EXPECT_EQ(grayOf(panel), 1);
    EXPECT_EQ(grayOf(icon), 0);
}

TEST_F(Widgets, AParticleItemIsHiddenUntilPlayedAndEndsOnTime) {
    Object& effect = Object::Create("effect");
    auto& particles = effect.Add<ParticleSystem>();
    particles.playOnWake = false;
    auto& item = effect.Add<ParticleItem>();
    item.endType = E_ParticleItem::Destroy;
    EXPECT_FALSE(effect.active());

    const Ref watched = effect;
    item.PlayOnce({1, 2, 0});
    RunSeconds(0.5);
    item.PlayOnce({3, 4, 0});
    EXPECT_TRUE(particles.playing());
    EXPECT_EQ(effect.position(), Vector3(3, 4, 0));
    RunSeconds(0.6);
    EXPECT_FALSE(watched);
    RunSeconds(1);
}

TEST_F(Widgets, AParticleItemThatHasNeverBeenActivePlaysAtTheFirstAsking) {
    Object& effect = canvas.AddChild("effect");
    effect.SetActive(false);
    auto& particles = effect.Add<ParticleSystem>();
    particles.playOnWake = false;
    effect.Add<UIParticle>();
    auto& item = effect.Add<UIParticleItem>();
    item.endType = E_ParticleItem::Disable;

    item.PlayOnce(effect.position());
    RunSeconds(0.9);
    EXPECT_TRUE(effect.active() && particles.playing());
    RunSeconds(0.2);
    EXPECT_FALSE(effect.active());
}

Object& DottedLine(float spacing, float seconds) {
    Object& line = Object::Create("line");
    line.SetActive(false);
    line.AddChild("stale");
    auto& dots = line.Add<MovePoints>();
    dots.startPoint = Object::Create("start");
    dots.endPoint = Object::Create("end");
    dots.endPoint->SetPosition({1, 0, 0});
    dots.pointPfb = Object::CreateTemplate("dot");
    dots.pointDistance = spacing;
    dots.duration = seconds;
    line.SetActive(true);
    return line;
}

TEST_F(Widgets, DotsMarchEndlesslyToTheNextPlace) {
    const Object& line = DottedLine(0.25f, 1);
    ASSERT_EQ(line.childCount(), 3);
    EXPECT_FALSE(line.FindChild("Point3")->active());
    RunSeconds(0.97);
    EXPECT_NEAR(line.FindChild("Point2")->position().x, 0.75, 0.02);
    RunSeconds(0.05);
    EXPECT_NEAR(line.FindChild("Point2")->position().x, 0.5, 0.02);

    EXPECT_EQ(DottedLine(0, 1).childCount(), 0);
    DottedLine(0.25f, 0);
    RunFrames(2);
}

TEST_F(Widgets, ADraggedButtonStaysOnScreenAndIsUsableAfterwards) {
    Object& object = AddBox(canvas, "button", {0, 0}, {200, 100});
    int clicks = 0;
    object.Add<Button>().onClick.Listen([&] { ++clicks; });
    object.Add<ButtonDragMove>();
    RunFrames();

    Drag(CenterOf(object), {10, 960});
    EXPECT_EQ(CenterOf(object), Vector2(100, 960));
    EXPECT_EQ(clicks, 0);

    PressAt({100, 960});
    MovePointerTo({140, 960});
    ReleaseAt({900, 100});
    Tap(object);
    EXPECT_EQ(clicks, 1) << "after a drag that ended over nothing";
}

TEST(FrameRateLabel, MeasuresTheRateAndIsDrawnOnlyWhileWanted) {
    Object& object = Object::Create("watcher");
    object.SetActive(false);
    auto& watcher = object.Add<FPSWatcher>();
    watcher.SetTargetFrameRate = true;
    watcher.targetFrameRate = 45;
    RunSeconds(3);
    object.SetActive(true);
    EXPECT_EQ(Clock::frameCap, 45);

    RunSeconds(0.6);
    EXPECT_NEAR(FPSWatcher::f_Fps, 60, 0.01);
    const auto corners = Drawing::Gather().corners();
    ASSERT_EQ(corners.size(), 4 * std::string_view("FPS:60.00").size());
    EXPECT_EQ(corners.front().color, (Color32{0, 255, 0, 255}));
    EXPECT_GT(corners.front().position.y, 1800);

    for (const auto& [rate, colour] : {std::pair(45, Color32{255, 255, 0, 255}), {30, Color32{255, 0, 0, 255}}}) {
        for (int frame = 0; frame < rate; ++frame) Loop::Step(1.0 / rate);
        EXPECT_NEAR(FPSWatcher::f_Fps, rate, 0.01);
        EXPECT_EQ(Drawing::Gather().corners().front().color, colour) << rate;
    }

    watcher.showFPS = false;
    RunFrames();
    EXPECT_TRUE(Drawing::Gather().corners().empty());
}

}  // namespace
}  // namespace framework
