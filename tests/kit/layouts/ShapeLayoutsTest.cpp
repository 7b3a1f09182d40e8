/*
 * Compares the places that the 3D stack, hex, circle, line and grid layouts give their children
 * with positions worked out by hand. Static helpers of the stack and hex layouts are checked on
 * bare numbers first, then whole layouts on objects with a given number of children. Parents often
 * stand away from the origin or are tilted, which shows that places are relative to them. Some
 * layouts refresh as frames run, others wait for an explicit call, and the tests keep to that
 * difference.
 */
#include "engine/core/Log.h"
#include "engine/core/Orientation.h"
#include "kit/layouts/Bhv3DShapeLayout.h"
#include "kit/layouts/BhvHexLayout.h"
#include "kit/layouts/BhvLineLayout.h"
#include "kit/layouts/CircleLayouts.h"
#include "kit/layouts/UIGridPattern.h"
#include "tests/engine/support/Frames.h"
#include "tests/engine/support/Touches.h"
#include "tests/kit/support/Places.h"

namespace kit {
namespace {

using namespace engine::test;
using namespace kit::test;
using Stack = Bhv3DShapeLayout;

TEST(Bhv3DShapeLayout, CountsItsRows) {
    // Rows shrink by `offset` up to a last row of 1, and full bottom rows are put underneath until
    // all children fit. For 19 children 4+3+2+1 = 10 is too few, and three more rows of 4 give 22.
    // A negative offset makes rows grow, as in 1+2+3 for 5. A bottom of 0 or less comes back as a
    // single row.
    const struct {
        int children, bottom, offset;
        std::vector<int> rows;
    } cases[] = {
        {10, 4, 1, {4, 3, 2, 1}}, {12, 4, 1, {4, 4, 3, 2, 1}}, {19, 4, 1, {4, 4, 4, 4, 3, 2, 1}},
        {7, 3, 0, {3, 3, 3}},     {5, 1, -1, {1, 2, 3}},       {0, 4, 1, {}},
        {5, 0, 0, {0}},           {5, -1, -1, {-1}},
    };
    for (const auto& each : cases)
        EXPECT_EQ(Stack::GetTowerHeights(each.children, each.bottom, each.offset), each.rows);

    // The smallest bottom that holds the count is chosen: 4+3+2+1 is exactly 10. For 99 children
    // the limit of 8 applies, although 8+7+...+1 is just 36.
    EXPECT_EQ(Stack::GetFitTowerBottomCount(10, 8, 1, 1), 4);
    EXPECT_EQ(Stack::GetFitTowerBottomCount(99, 8, 1, 1), 8);
    EXPECT_EQ(Stack::GetFitTowerBottomCount(5, 8, 0, 1), 5);
    EXPECT_EQ(Stack::GetFitTowerBottomCount(10, 8, -1, 1), 1);
    EXPECT_FLOAT_EQ(Stack::GetRadiusScaleByCount(8), 1.43f);
}

TEST(Bhv3DShapeLayout, ARowOfFewerThanTwoIsTheOriginAlone) {
    for (const int count : {-1, 0, 1}) {
        EXPECT_EQ(Stack::GetLinePositions(4, count, 7), std::vector{Vector3(0)});
        EXPECT_EQ(Stack::GetRingPositions(4, count, 90), std::vector{Vector3(0)});
    }
    // A length of 4 shared by two gives steps of 2, centred on the origin.
    EXPECT_EQ(Stack::GetLinePositions(4, 2, 7), (std::vector<Vector3>{{-1, 0, 0}, {1, 0, 0}}));
    // The ring begins on the x axis; turned by 90 degrees its second point lies at z = -4.
    EXPECT_TRUE(IsAt(Stack::GetRingPositions(4, 2, 90).at(1), {0, 0, -4}));
}

TEST(Bhv3DShapeLayout, StacksItsChildrenAndParksThoseWithoutAPlace) {
    Object& pile = MakeAt({100, 0, 0}, 5);
    auto& stack = pile.Add<Stack>();
    stack.cellSize = {2, 3, 1};
    // Five children on a bottom of 2 make rows of 2, 2 and 1. The single one goes to the middle, 6
    // up, because cellSize.y is 3.
    stack.towerInfo = {.bottomCount = 2, .bottomRadius = 8, .offsetCount = 1, .offsetRadius = 1};
    stack.Rebuild();
    ExpectShownAt(pile, {{8, 0, 0}, {-8, 0, 0}, {8, 3, 0}, {-8, 3, 0}, {0, 6, 0}});
    stack.shape = Stack::Shape::Plane;
    stack.Rebuild();
    ExpectShownAt(pile, {{-2, 0, -1}, {2, 0, -1}, {-2, 0, 0}, {2, 0, 0}, {0, 0, 1}});

    // With autoSize the 9 gives way to the smallest bottom that fits: 2+1 is too few for five
    // children, 3+2+1 is enough. The spin shows in the tower below, where the second ring is a
    // quarter turn round.
    stack.towerInfo = {.bottomCount = 9, .offsetCount = 1, .offsetTowerSpin = 90, .autoSize = true};
    stack.shape = Stack::Shape::Heap;
    stack.Rebuild();
    ExpectShownAt(pile, {{-2, 0, 0}, {0, 0, 0}, {2, 0, 0}, {-1, 3, 0}, {1, 3, 0}});
    stack.shape = Stack::Shape::Tower;
    stack.Rebuild();
    ExpectShownAt(pile, {{0.67f, 0, 0}, {-0.335f, 0, 0.58f}, {-0.335f, 0, -0.58f}, {0, 3, -0.5f}, {0, 3, 0.5f}});

    const Object& late = pile.AddChild("late");
    // UpdateLayout works with the places of the last Rebuild, made for five children, so the sixth
    // is parked at 999 in world space.
    stack.UpdateLayout();
    EXPECT_EQ(late.position(), Vector3(999));
    stack.towerInfo = {};
    stack.Rebuild();
    EXPECT_EQ(pile.child(0).position(), Vector3(999));
}

TEST(BhvHexLayout, FillsItsTilesFromTheTop) {
    Object& board = MakeAt({}, 9);
    auto& hex = board.Add<BhvHexLayout>();
    hex.UpdateLayout();
    const float heights[] = {1, 0.5f, 0.5f, 0, -0.5f, -0.5f, -1};
    for (int i = 0; i < 7; ++i) {
        const Vector3 at = board.child(i).localPosition();
        // The sign of x is dropped, so left and right may come in either order; what counts is
        // that tiles are filled from the highest z down.
        EXPECT_TRUE(IsAt({std::abs(at.x), at.y, at.z}, {i % 3 == 0 ? 0 : 0.866f, 0, heights[i]})) << i;
    }
    std::vector<float> radii;
    hex.boardRadius = 1;
    hex.innerRadius = 0.5f;
    hex.UpdateLayout();
    hex.DrawGizmos([&](Vector3, float radius, Color) { radii.push_back(radius); });
    // A board of radius 1 has a single tile, and the other eight children are hidden.
    ExpectShownAt(board, {{0, 0, 0}});
    EXPECT_EQ(radii, (std::vector<float>{3, 0}));
}

TEST(BhvHexLayout, TheSmallestBoardForACountHasNoGapsOrOverlaps) {
    // A board of n rings holds 3n(n-1)+1 tiles: 1, 7, 19, 37. A single child more, as with 8 or
    // 20, needs the next ring.
    for (const auto& [children, rings] : {std::pair{0, 0}, {1, 1}, {7, 2}, {8, 3}, {19, 3}, {20, 4}}) {
        EXPECT_EQ(BhvHexLayout::GetHexLayoutWidth(children), rings);
    }
    std::vector<Vector2> tiles;
    float cell = 0;
    BhvHexLayout::GetHexLayoutPositions(20, 2, tiles, cell);
    ASSERT_EQ(tiles.size(), 37u);
    int touching = 0;
    for (std::size_t a = 0; a < tiles.size(); ++a) {
        for (std::size_t b = 0; b < a; ++b) {
            // `cell` is half the distance between neighbours, so a negative gap is an overlap and
            // a gap of zero is a shared edge.
            const float gap = glm::distance(tiles[a], tiles[b]) - 2 * cell;
            EXPECT_GT(gap, -1e-3);
            touching += gap < 1e-3;
        }
    }
    // The rows of 4, 5, 6, 7, 6, 5 and 4 tiles have 30 neighbouring pairs along them, and the
    // board looks the same in three directions.
    EXPECT_EQ(touching, 90);
}

TEST(BhvCircle2D, SpacesItsChildrenByWholeDegrees) {
    // A circle without children has nothing to divide 360 by and must still get through the frame.
    MakeAt({}).Add<BhvCircle2D>();
    Object& ring = MakeAt({9, 9, 9}, 7);
    auto& circle = ring.Add<BhvCircle2D>();
    // 360 / 7 is cut down to 51 degrees. The offset brings the last child to exactly 180; with a
    // step of 51.43 it would end near 182.6.
    circle.offsetAngle = 180 - 6 * 51;
    circle.lookAtToPivot = true;
    RunFrames();
    EXPECT_TRUE(IsAt(ring.child(6).localPosition(), {-5, 0, 0}));
    // The forward axis points from the pivot outwards.
    EXPECT_TRUE(IsAt(ForwardOf(ring.child(6)), -kRightAxis));
    circle.lookAtToPivot = false;
    RunFrames();
    EXPECT_TRUE(IsAt(ForwardOf(ring.child(6)), kForwardAxis));
}

TEST(BhvCircleLayout, CirclesEitherAxis) {
    Object& ring = MakeAt({9, 9, 9}, 4);
    auto& circle = ring.Add<BhvCircleLayout>();
    circle.radius = 2;
    circle.lookAtToPivot = true;
    RunFrames();
    ExpectShownAt(ring, {{0, 0, 2}, {2, 0, 0}, {0, 0, -2}, {-2, 0, 0}});
    EXPECT_TRUE(IsAt(ForwardOf(ring.child(1)), kRightAxis));

    circle.circleAxis = BhvCircleLayout::CircleAxis::Vertical;
    circle.mode = BhvCircleLayout::ModeEnum::FixedStep;
    circle.offset = -30;
    circle.spacing = 30;
    RunFrames();
    // Angles count from straight up towards -x: -30, 0, 30 and 60 degrees.
    ExpectShownAt(ring, {{1, 1.732f, 0}, {0, 2, 0}, {-1, 1.732f, 0}, {-1.732f, 1, 0}});
    EXPECT_TRUE(IsAt(ForwardOf(ring.child(1)), kUpAxis));
}

TEST(UICircleLayout, FollowsItsChildrenButNotItsSettings) {
    Object& dial = AddBox(MakeCanvas(), "dial");
    auto& circle = dial.Add<UICircleLayout>();
    circle.radius = 200;
    circle.lookAtToPivot = true;
    for (int i = 0; i < 4; ++i) AddBox(dial, "mark");
    RunFrames();
    ExpectShownAt(dial, {{0, 200, 0}, {-200, 0, 0}, {0, -200, 0}, {200, 0, 0}});
    EXPECT_TRUE(IsAt(UpOf(dial.child(0)), -kUpAxis));
    EXPECT_TRUE(IsAt(ForwardOf(dial.child(0)), kForwardAxis));

    dial.child(0).SetActive(false);
    dial.child(1).DestroyNow();
    circle.radius = 50;
    RunFrames();
    // Hiding and destroying children rearranged the rest while the radius was still 200. The new
    // radius has no effect until the manual update.
    ExpectShownAt(dial, {{0, 200, 0}, {0, -200, 0}});
    circle.ManualUpdateLayout();
    ExpectShownAt(dial, {{0, 50, 0}, {0, -50, 0}});
    dial.DestroyNow();
    EXPECT_TRUE(Errors::caught().empty());
}

TEST(BhvLineLayout, ShowsAsManyAsItCounts) {
    Object& row = MakeAt({9, 9, 9}, 4);
    auto& line = row.Add<BhvLineLayout>();
    line.SetCount(-3);
    ExpectShownAt(row, {});
    line.SetCount(9);
    EXPECT_EQ(line.count(), 4);
    // Four children step by 1 from -1.75, a quarter off centre, while the three further down are
    // centred exactly.
    ExpectShownAt(row, {{-1.75f, 0, 0}, {-0.75f, 0, 0}, {0.25f, 0, 0}, {1.25f, 0, 0}});
    // The length of 7 must not matter: the step comes from gridSize alone.
    line.direction = {0, 7, 0};
    line.gridSize = 2;
    line.SetCount(3);
    ExpectShownAt(row, {{0, -2, 0}, {0, 0, 0}, {0, 2, 0}});
}

TEST(UIGridPattern, ClonesTurnsAndHidesItsCells) {
    Object& figure = MakeAt({}, 1);
    figure.SetEulerAngles({0, 0, 40});
    figure.child(0).SetLocalScale(2);
    auto& grid = figure.Add<UIGridPattern>();
    // The "é" takes one column although it is several bytes in UTF-8, and it shows no cell. The
    // comma at the end adds no third row, so the two rows lie at 35 and -35.
    grid.LoadFromData("1é1,020,", 0);
    ExpectShownAt(figure, {{-70, 35, 0}, {70, 35, 0}, {0, -35, 0}});
    // The clone does not take over the scale of 2 set on the first child.
    EXPECT_EQ(figure.child(2).localScale(), Vector3(1));
    EXPECT_TRUE(IsAt(UpOf(figure), kUpAxis));

    // The empty middle row keeps its room, so the two marks are two cells, 140, apart; the turn
    // lays them along x. The third cell of the pattern before is hidden.
    grid.LoadFromData("10,,1", 90);
    ExpectShownAt(figure, {{-70, 35, 0}, {70, 35, 0}});
    for (const char* blank : {"000", ",", ""}) {
        grid.LoadFromData(blank, 90);
        ExpectShownAt(figure, {});
    }
    // There is no child to clone here, and loading must still return.
    MakeAt({}).Add<UIGridPattern>().LoadFromData("11", 0);
}

}  // namespace
}  // namespace kit
