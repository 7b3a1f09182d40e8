#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/fitting/ScreenFitting.h"
#include "tests/engine/support/Frames.h"
#include "tests/engine/support/Touches.h"

namespace framework {
namespace {

using namespace engine::test;

void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3);
    EXPECT_NEAR(actual.y, expected.y, 1e-3);
}

TEST(ScreenFitting, CameraBackgroundAndCanvasFollowTheScreensShape) {
    const struct {
        int width, height;
        float cameraSize;
        Vector2 stretch;
        float match;
    } screens[] = {{1080, 1920, 5, {1, 1}, 0}, {1080, 2400, 12, {1, 1.25f}, 0}, {1536, 2048, 5, {4 / 3.0f, 1}, 1}};

    for (const auto& screen : screens) {
        SCOPED_TRACE(screen.height);
        Screen::SetSize(screen.width, screen.height);
        auto& camera = Object::Create("camera").Add<Camera>();
        camera.object().Add<CameraAutoFit>();
        EXPECT_FLOAT_EQ(camera.orthographicSize, screen.cameraSize);

        Object& background = Object::Create("background");
        background.SetPosition({3, 4, 0});
        background.Add<SpriteAutoFIt>();
        ExpectNear(background.localScale(), screen.stretch);
        ExpectNear(background.position(), Vector2(3, 4) * screen.stretch);

        auto& scaler = MakeCanvas().GetOrAdd<CanvasScaler>();
        scaler.object().Add<CanvasScalerManager>();
        EXPECT_EQ(scaler.matchWidthOrHeight(), screen.match);
        EXPECT_EQ(CanvasScalerManager::Instance->isMatchedHeightFull, screen.match == 1);
    }
}

TEST(ScreenFitting, ATiledBackgroundGrowsByTilesOrByScale) {
    Screen::SetSize(1080, 2400);
    for (const bool byScale : {true, false}) {
        Object& background = Object::Create("background");
        background.SetActive(false);
        auto& renderer = background.Add<SpriteRenderer>();
        renderer.drawMode = SpriteRenderer::DrawMode::Tiled;
        renderer.size = {6, 8};
        background.Add<SpriteAutoFIt>().scaleY = byScale;
        background.SetActive(true);

        ExpectNear(renderer.size, {6, byScale ? 8 : 10});
        ExpectNear(renderer.bounds().size, {6, 10});
    }
}

TEST(ScreenFitting, ABackgroundIsPinnedToAnEdgeOfACameraThatWakesWithIt) {
    using enum E_SpriteAutoFitDir;
    const std::pair<E_SpriteAutoFitDir, Vector2> cases[] = {
        {Left, {-2.3125f, 0}}, {Right, {2.3125f, 0}}, {Top, {0, 4.5f}}, {Bottom, {0, -4.5f}}};
    for (const auto& [edge, expected] : cases) {
        Object& scene = Object::Create("scene");
        scene.SetActive(false);
        Object& background = scene.AddChild("background");
        background.Add<SpriteAutoFIt>().dir = edge;
        scene.AddChild("camera").Add<Camera>().object().SetPosition({0, 0, -10});
        scene.SetActive(true);
        RunFrames();

        ExpectNear(background.position(), expected);
        scene.DestroyNow();
    }
}

TEST(ScreenFitting, PanelsKeepClearOfTheNotchAndTheBanner) {
    Screen::SetSize(1080, 2400);
    Screen::safeArea.size.y = 2320.5f;
    Screen::dpi = 480;
    Object& canvas = MakeCanvas();
    auto& belowNotch = canvas.AddChild("top").Add<FitDropWater>().rectTransform().Stretch();
    auto& aboveBanner = canvas.AddChild("bottom").Add<BannerFit>();
    aboveBanner.rectTransform().Stretch(Insets::All(9));
    aboveBanner.Open();
    RunFrames();

    ExpectNear(belowNotch.screenBounds().max(), {1080, 2320});
    ExpectNear(aboveBanner.rectTransform().screenBounds().min, {0, 180});
    ExpectNear(aboveBanner.rectTransform().screenBounds().max(), {1080, 2400});
}

}  // namespace
}  // namespace framework
