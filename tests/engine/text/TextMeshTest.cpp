/*
 * Places a TextMesh in the world and draws it through a Batcher, checking its bounds, its
 * shrinking and the order of its corners. The second test works on a clone that is changed after
 * its original was drawn.
 */
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/render/Batcher.h"
#include "engine/text/TextMesh.h"

namespace engine {
namespace {

TEST(TextMesh, LiesAtItsAnchorOrShrinksIntoItsBox) {
    auto& number = Object::Create("number").Add<TextMesh>("2048K", TextStyle{.fontSize = 100});
    number.object().SetPosition({3, 1, 0});
    EXPECT_NEAR(number.bounds().center().x, 3, 1e-3);
    // A font size of 100 makes one world unit, so one line is kLineHeight units high.
    EXPECT_NEAR(number.bounds().size.y, TextLayout::kLineHeight, 1e-3);
    number.SetAlignment(TextAnchor::UpperLeft);
    EXPECT_NEAR(number.bounds().min.x, 3, 1e-3);
    EXPECT_NEAR(number.bounds().max().y, 1, 1e-3);

    // The box is measured in font units, not world units: 200 is too narrow for the number at size
    // 100.
    number.SetBoxSize(Vector2(200, 200));
    number.ShrinkToFit(10);
    EXPECT_LT(number.layout().fontSize(), 100);
    EXPECT_EQ(number.layout().lines().size(), 1U);
}

TEST(TextMesh, AllOutlinesLieBehindAllFacesInOneDrawCall) {
    auto& original = Object::Create("number").Add<TextMesh>("8");
    original.SetOutline(kBlack, 0.1f);
    Batcher batcher;
    original.Draw(batcher);
    TextMesh& number = *original.object().Clone().Get<TextMesh>();
    number.SetText("16");
    number.SetOutlineColor(Color::Rgb(0xFF0000));

    batcher.Clear();
    number.Draw(batcher);
    EXPECT_EQ(batcher.batches().size(), 1U);
    // Two characters with four corners each, once as outline and once as face, make 16. Corners 0
    // to 7 are the outlines and are drawn first, and the faces from 8 on carry no outline colour.
    ASSERT_EQ(batcher.corners().size(), 16U);
    EXPECT_EQ(batcher.corners()[7].outline, (Color32{255, 0, 0, 255}));
    EXPECT_EQ(batcher.corners()[8].outline.a, 0);
}

}  // namespace
}  // namespace engine
