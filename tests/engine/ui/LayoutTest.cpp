/*
 * Builds small trees of boxes and texts, lets the layout run and compares the places and sizes
 * that come out with sums done by hand. Changes made after the first run check that a group
 * follows its children and that a text passes its new height on to the groups above it. Two
 * counting classes show how often layouts and meshes are rebuilt.
 */
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LinearLayoutGroup.h"
#include "tests/engine/support/Frames.h"
#include "tests/engine/support/Touches.h"

namespace engine::test {
namespace {

/// Left, top, width and height, from the parent's top left corner.
std::array<long, 4> PlaceOf(const Object& object) {
    const Rect own = object.Get<RectTransform>()->screenBounds();
    const Rect parent = object.parent()->Get<RectTransform>()->screenBounds();
    // The screen's y grows upwards, so the distance from the top is the parent's upper edge less
    // the object's own. Rounding lets the tests compare exactly.
    return {std::lround(own.min.x - parent.min.x), std::lround(parent.max().y - own.max().y), std::lround(own.size.x),
            std::lround(own.size.y)};
}

// Stands in for a braced list, whose commas would split the arguments of EXPECT_EQ.
std::array<long, 4> Place(long left, long top, long width, long height) {
    return {left, top, width, height};
}

Vector2 SizeOf(const Object& object) {
    return object.Get<RectTransform>()->size();
}

// Moves nothing and counts the calls. A rebuild arranges both axes, so it adds 2.
class CountingGroup : public Behaviour<CountingGroup, LayoutGroup> {
public:
    int passes = 0;
    void ArrangeAlong(int /*axis*/) override { ++passes; }
};

// Leaves the mesh as it is and counts how often one is built.
class CountingEffect : public Behaviour<CountingEffect, MeshEffect> {
public:
    int builds = 0;
    void ModifyMesh(Mesh& /*mesh*/) override { ++builds; }
};

TEST(Layout, AColumnFollowsItsChildren) {
    Object& column = AddBox(MakeCanvas(), "column", {}, {300, 1});
    column.Add<VerticalLayoutGroup>(LinearLayout{.padding = {.bottom = 5, .top = 20}, .spacing = 10});
    column.Add<ContentSizeFitter>(Fit::Unconstrained, Fit::Preferred);
    Object& first = AddBox(column, "first", {}, {100, 50});
    Object& badge = AddBox(column, "badge");
    badge.Add<LayoutElement>().SetIgnoreLayout(true);
    Object& last = AddBox(column, "last", {}, {200, 70});
    RunFrames();
    // Children are centred across the column: (300 - 100) / 2 = 100 and (300 - 200) / 2 = 50.
    // Downwards, the last one starts at 20 + 50 + 10 = 80, and the column ends at 80 + 70 + 5 =
    // 155. The ignored badge takes neither room nor spacing.
    EXPECT_EQ(PlaceOf(first), Place(100, 20, 100, 50));
    EXPECT_EQ(PlaceOf(last), Place(50, 80, 200, 70));
    EXPECT_EQ(SizeOf(column), Vector2(300, 155));
    EXPECT_EQ(CenterOf(badge), CenterOf(column));

    first.Get<RectTransform>()->SetSize({100, 60});
    RunFrames();
    EXPECT_EQ(PlaceOf(last)[1], 90);
    first.SetActive(false);
    RunFrames();
    // A hidden child gives up its spacing as well as its height. With no child left, the two
    // paddings remain: 20 + 5 = 25.
    EXPECT_EQ(PlaceOf(last)[1], 20);
    last.Destroy();
    RunFrames();
    EXPECT_EQ(SizeOf(column).y, 25);
}

TEST(Layout, ARowSharesSpareRoomAndShortage) {
    Object& row = AddBox(MakeCanvas(), "row", {}, {700, 80});
    row.Add<HorizontalLayoutGroup>(LinearLayout{.widths = ChildSize::Preferred, .heights = ChildSize::Fill});
    Object& icon = AddBox(row, "icon");
    Object& narrow = AddBox(row, "narrow");
    narrow.Add<LayoutElement>(LayoutWish{.least = 100, .preferred = 200, .flexible = 1});
    Object& wide = AddBox(row, "wide");
    wide.Add<LayoutElement>(LayoutWish{.preferred = 100, .flexible = 2});
    RunFrames();
    // The preferred widths are 100, 200 and 100, which leaves 300 of the 700 to spare. It is
    // shared 1 to 2, so narrow gets 200 + 100 and wide 100 + 200.
    EXPECT_EQ(PlaceOf(narrow), Place(100, 0, 300, 80));
    EXPECT_EQ(PlaceOf(wide), Place(400, 0, 300, 80));

    row.Get<RectTransform>()->SetSize({300, 80});
    RunFrames();
    // At 300 the row is 100 short. The icon keeps its 100, while narrow and wide each go halfway
    // from preferred to least: 150 and 50.
    EXPECT_EQ(PlaceOf(icon), Place(0, 0, 100, 80));
    EXPECT_EQ(PlaceOf(wide), Place(250, 0, 50, 80));
}

TEST(Layout, AGridWrapsToItsWidth) {
    Object& grid = AddBox(MakeCanvas(), "grid", {}, {340, 1});
    grid.Add<GridLayoutGroup>(GridLayout{.cellSize = {100, 40}, .spacing = {10, 5}});
    grid.Add<ContentSizeFitter>(Fit::Unconstrained, Fit::Preferred);
    for (int i = 0; i < 5; ++i) AddBox(grid, "cell");
    RunFrames();
    // Three cells take 320 of the 340 and a fourth would not fit, so the rows start 10 in. The
    // fifth cell is second in the second row: 10 + 110 = 120 across, 40 + 5 = 45 down.
    EXPECT_EQ(PlaceOf(grid.child(4)), Place(120, 45, 100, 40));
    EXPECT_EQ(SizeOf(grid).y, 85);
}

TEST(Layout, AWrappedTextGrowsEveryGroupAboveItInOneFrame) {
    const LinearLayout stacked{.widths = ChildSize::Fill, .heights = ChildSize::Preferred};
    Object& panel = AddBox(MakeCanvas(), "panel", {}, {200, 1});
    panel.Add<VerticalLayoutGroup>(stacked);
    panel.Add<ContentSizeFitter>(Fit::Unconstrained, Fit::Preferred);
    Object& body = AddBox(panel, "body");
    body.Add<VerticalLayoutGroup>(stacked);
    auto& text = body.AddChild("text").Add<Text>("提", TextStyle{.fontSize = 50});
    Object& button = AddBox(panel, "button");
    RunFrames();
    EXPECT_NEAR(SizeOf(panel).y, 160, 0.01);

    text.SetText("提现提现提现提现提");
    RunFrames();
    // Glyphs 50 wide go four to a line, so nine need three lines of 60, and the button moves down
    // to 180.
    EXPECT_EQ(PlaceOf(button), Place(0, 180, 200, 100));
    EXPECT_FALSE(text.Overflows());
}

TEST(Layout, AFittedTextIsSizedAtOnceAndItsRowLeavesItTheRoom) {
    Object& row = AddBox(MakeCanvas(), "row", {}, {900, 100});
    row.Add<HorizontalLayoutGroup>(LinearLayout{.alignment = anchor::kLeft});
    auto& text = row.AddChild("text").Add<Text>("提", TextStyle{.fontSize = 50});
    auto& fitter = text.object().Add<ContentSizeFitter>(Fit::Preferred, Fit::Unconstrained);
    Object& icon = AddBox(row, "icon");
    RunFrames();
    EXPECT_EQ(PlaceOf(icon)[0], 50);

    row.SetActive(false);
    text.SetText("提现提");
    // The row is hidden and no frame runs from here on: the fitter and RebuildNow have to do their
    // work within the call.
    fitter.FitAlong(kHorizontal);
    EXPECT_EQ(SizeOf(text.object()).x, 150);
    Layout::RebuildNow(row);
    EXPECT_EQ(PlaceOf(icon)[0], 150);
}

TEST(Layout, ManyChangesCostOneRebuildAndRestCostsNone) {
    Object& panel = AddBox(MakeCanvas(), "panel");
    auto& group = panel.Add<CountingGroup>();
    auto& text = panel.AddChild("text").Add<Text>("a");
    text.SetText("b");
    RunFrames(3);
    text.SetText("b");
    RunFrames(3);
    // Six frames and two calls of SetText after the first text cost one rebuild. Setting the same
    // text again asks for none.
    EXPECT_EQ(group.passes, 2) << "one for each axis";
}

TEST(Text, IsRebuiltOnlyWhenSomethingChanged) {
    auto& text = MakeCanvas().AddChild("text").Add<Text>("a <color=#FFFF00>b</color>");
    auto& effect = text.object().Add<CountingEffect>();
    text.SetColor(Color::Rgb(0x0000FF, 0.2f));
    // Three characters, the space included, have four vertices each, so b starts at vertex 8. Its
    // tag sets red, green and blue, but alpha still comes from the text's colour: 0.2 * 255 = 51.
    ASSERT_EQ(text.mesh().vertices.size(), 12U);
    EXPECT_EQ(text.mesh().vertices[0].color, (Color32{0, 0, 255, 51}));
    EXPECT_EQ(text.mesh().vertices[8].color, (Color32{255, 255, 0, 51}));

    text.SetText(std::string(text.text()));
    // An equal text, an outline and a move all leave the built mesh in use. A new size does not,
    // since the lines may break elsewhere.
    text.SetOutline(kBlack, 0.1f);
    text.object().SetLocalPosition({5, 5, 0});
    text.mesh();
    EXPECT_EQ(effect.builds, 1);

    text.rectTransform().SetSize({10, 10});
    text.mesh();
    EXPECT_EQ(effect.builds, 2);
    EXPECT_TRUE(text.Overflows());
}

}  // namespace
}  // namespace engine::test
