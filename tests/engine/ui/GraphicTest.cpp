/*
 * Checks the meshes of graphics and what becomes of them when the canvas is gathered for drawing:
 * when they are rebuilt, how much area they cover, and how colours, groups, masks and shines
 * change them. Asking an image for its mesh, or gathering the drawing, brings pending changes up
 * to date, so the tests alter a graphic first and read it afterwards. Areas are summed from the
 * triangles, which leaves open how a shape is divided.
 */
#include <gmock/gmock.h>

#include "engine/render/Batcher.h"
#include "engine/render/Drawing.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Overlay.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/ShineEffect.h"
#include "engine/ui/UITweens.h"
#include "tests/engine/support/Frames.h"
#include "tests/engine/support/Touches.h"

namespace engine::test {
namespace {

// Counts how often a mesh is built and leaves the building itself to Graphic.
class CountingGraphic : public Behaviour<CountingGraphic, Graphic> {
public:
    int builds = 0;

private:
    void FillMesh(Mesh& mesh) override {
        ++builds;
        Graphic::FillMesh(mesh);
    }
};

/// How much of `region` the triangles cover, for a mesh whose triangles each lie inside or outside it.
float AreaWithin(const Mesh& mesh, const Rect& region) {
    float area = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](std::size_t k) { return mesh.vertices[mesh.indices[i + k]].position; };
        // The middle of a triangle stands for all of it, which holds only if no triangle crosses
        // the region's edge.
        if (!region.Contains((corner(0) + corner(1) + corner(2)) / 3.0f)) continue;
        // Half the length of the cross product is the area, whichever way round the corners run.
        area += glm::length(glm::cross(corner(1) - corner(0), corner(2) - corner(0))) / 2;
    }
    return area;
}

class GraphicTest : public testing::Test {
protected:
    Object& canvas = MakeCanvas();
    Object& box = AddBox(canvas, "box");
    // The box comes with an image, which has to be fetched after the box is made.
    Image& image = *box.Get<Image>();
};

TEST_F(GraphicTest, OnlyANewShapeRebuildsTheMesh) {
    auto& graphic = canvas.AddChild("counting").Add<CountingGraphic>();
    Drawing::Gather();
    // Neither a new colour nor a new place is a new shape, so the second gathering still finds one
    // build.
    graphic.SetAlpha(0.5f);
    graphic.object().SetLocalPosition({5, 5, 0});
    Drawing::Gather();
    EXPECT_EQ(graphic.builds, 1);

    graphic.rectTransform().SetSize({10, 10});
    Drawing::Gather();
    EXPECT_EQ(graphic.builds, 2);
}

TEST_F(GraphicTest, FillsCoverTheirShareOnTheirSide) {
    const Rect left{{-50, -50}, {50, 100}}, right{{0, -50}, {50, 100}};
    const Rect lower{{-50, -50}, {100, 50}}, upper{{-50, 0}, {100, 50}};
    const std::pair<FillDirection, Rect> cases[] = {
        {FillDirection::LeftToRight, left},  {FillDirection::RightToLeft, right}, {FillDirection::BottomToTop, lower},
        {FillDirection::TopToBottom, upper}, {FillDirection::Clockwise, right},   {FillDirection::Anticlockwise, left}};
    image.SetType(ImageType::Filled);
    for (const auto& [direction, side] : cases) {
        image.SetFillDirection(direction);
        // At 0.375 each fill stays within its half: straight ones are 37.5 wide or high, and a
        // turn from the top covers three eighths of the square, 3750 of 10000. The 7 is held to 1
        // and fills the whole box.
        for (const float amount : {0.0f, 0.375f, 7.0f}) {
            image.SetFillAmount(amount);
            const Rect region = amount < 1 ? side : image.rectTransform().rect();
            EXPECT_NEAR(AreaWithin(image.mesh(), region), 10000 * Clamp01(amount), 1) << static_cast<int>(direction);
        }
    }
}

TEST_F(GraphicTest, AStretchedImageCanKeepItsSpritesProportionsOrTakeItsSize) {
    const Sprite round = Sprite::Load("orbs/plum");
    image.SetSprite(round);
    image.rectTransform().Stretch();
    image.SetPreserveAspect(true);
    // The stretched box is higher than wide, and the square sprite keeps to a centred square as
    // wide as the canvas.
    EXPECT_NEAR(AreaWithin(image.mesh(), {{-540, -540}, {1080, 1080}}), 1080 * 1080, 1);

    // Even with stretched anchors the box takes the sprite's size and stays in the middle.
    image.SetNativeSize();
    EXPECT_EQ(image.rectTransform().size(), round.size());
    EXPECT_EQ(CenterOf(box), CenterOf(canvas));
}

TEST_F(GraphicTest, AShadowKeepsItsOwnColourAndFadesWithItsGraphic) {
    auto& shadow = box.Add<Shadow>();
    shadow.SetEffectColor(Color::Rgb(0x0000FF));
    // The mesh is built once before the colour changes, so the new alpha has to reach the shadow
    // of a mesh that already exists.
    image.mesh();
    image.SetColor(Color::Rgb(0xFF0000, 0.2f));
    // The shadow's four corners come first, so they are drawn behind the image's four. An alpha of
    // 0.2 gives 0.2 * 255 = 51 for both, while each keeps its own colour.
    ASSERT_EQ(image.mesh().vertices.size(), 8U);
    EXPECT_EQ(image.mesh().vertices.front().color, (Color32{0, 0, 255, 51}));
    EXPECT_EQ(image.mesh().vertices.back().color, (Color32{255, 0, 0, 51}));

    shadow.SetEnabled(false);
    EXPECT_EQ(image.mesh().vertices.size(), 4U);
}

TEST_F(GraphicTest, GroupsMultiplyAndMasksCutWhatIsDrawn) {
    canvas.Add<CanvasGroup>().SetAlpha(0.5f);
    auto& window = canvas.AddChild("window").Add<Mask>();
    window.rectTransform().SetSize({40, 40});
    box.SetParent(window.object());
    Fade(box.Add<CanvasGroup>(), 0.8f, 0.1f);
    Fade(image, 0.5f, 0.1f);
    // Twice the length of the fades, so both have ended: 0.5 * 0.8 * 0.5 = 0.2, which is 51 of
    // 255.
    RunSeconds(0.2);

    const auto corners = Drawing::Gather().corners();
    // Without this check the loop below would pass when nothing is drawn at all.
    ASSERT_FALSE(Drawing::Gather().indices().empty());
    for (const std::uint32_t index : Drawing::Gather().indices()) {
        EXPECT_EQ(corners[index].color.a, 51);
        // The mask is 40 wide around 540, so what is drawn may reach 20 to either side.
        EXPECT_LE(std::abs(corners[index].position.x - 540), 20.01f);
    }

    EXPECT_TRUE(Overlay::graphics()[0].visible());
    // Moved by 80, the box begins at 80 - 50 = 30, beyond the mask's edge at 20.
    box.SetLocalPosition({80, 0, 0});
    EXPECT_FALSE(Overlay::graphics()[0].visible());
    canvas.Get<Canvas>()->SetEnabled(false);
    EXPECT_TRUE(Overlay::graphics().empty());
}

TEST_F(GraphicTest, AShineSweepsOnceAndLeavesASharedMaterialAlone) {
    const Material shared = Material::Create();
    image.SetMaterial(shared);
    auto& shine = box.Add<ShineEffect>();
    shine.Play();
    RunSeconds(shine.duration / 2);
    // Halfway through its time the shine is at the middle of the image. It must be written to a
    // material of the image's own, or others using the shared one would shine too.
    EXPECT_NEAR(image.material().shine().position, 0.5f, 0.05f);
    EXPECT_GT(image.material().shine().brightness, 0);
    EXPECT_EQ(shared.shine().brightness, 0);

    // By now one and a half durations have passed, so a shine that repeated would still be bright.
    RunSeconds(shine.duration);
    EXPECT_EQ(image.material().shine().brightness, 0);
}

}  // namespace
}  // namespace engine::test
