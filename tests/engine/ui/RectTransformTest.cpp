/*
 * Checks where rectangles end up on the screen after anchoring, resizing, cloning, a change of
 * parent or pivot, and turning. Positions are given from an anchor in the parent and compared as
 * bounds in screen pixels, whose origin is the lower left corner. The last test does the same for
 * a canvas scaled to a screen of another shape.
 */
#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/support/Touches.h"

namespace engine::test {
namespace {

// A new rectangle is 100 by 100 and centred in its parent, which the pivot test below relies on.
RectTransform& AddRect(Object& parent) {
    return parent.AddChild("rect").Add<RectTransform>();
}

TEST(RectTransform, DescendantsFollowAResizeFromWhereverTheyWereMoved) {
    auto& panel = AddRect(MakeCanvas()).Place(anchor::kBottomLeft, {100, 100}, {400, 200});
    auto& inner = AddRect(panel.object()).Stretch({.left = 10, .bottom = 20, .right = 30, .top = 40});
    auto& badge = AddRect(inner.object()).Place(anchor::kTopRight, {-5, -5}, {50, 50});
    // Left and bottom go on to the panel's corner: 100 + 10 and 100 + 20. The size loses both
    // sides: 400 - 40 and 200 - 60.
    EXPECT_EQ(inner.screenBounds(), (Rect{{110, 120}, {360, 140}}));

    // The inner rectangle's upper right corner is at (470, 260), so a world position of (460, 250)
    // reads back as (-10, -10).
    badge.object().SetPosition({460, 250, 0});
    EXPECT_EQ(badge.anchoredPosition(), Vector2(-10, -10));

    panel.SetSize({600, 300});
    EXPECT_EQ(inner.offsetMin(), Vector2(10, 20));
    EXPECT_EQ(inner.offsetMax(), Vector2(-30, -40));
    // That offset has to survive the resize: the inner corner moves to (670, 360), and the badge's
    // own corner stays 10 short of it both ways.
    EXPECT_EQ(badge.worldCorners()[2], Vector3(660, 350, 0));
}

TEST(RectTransform, ANewPivotShiftsAPinnedRectangleButNotAStretchedOne) {
    Object& canvas = MakeCanvas();
    auto& pinned = AddRect(canvas);
    auto& stretched = AddRect(canvas).Stretch();
    pinned.SetPivot(anchor::kBottomLeft);
    stretched.SetPivot(anchor::kBottomLeft);
    // The pinned rectangle keeps its anchored position, so its lower left corner moves to where
    // its centre was. The stretched one is held by its distances to the parent's edges.
    EXPECT_EQ(pinned.screenBounds(), (Rect{{540, 960}, {100, 100}}));
    EXPECT_EQ(stretched.screenBounds(), (Rect{{0, 0}, {1080, 1920}}));
}

TEST(RectTransform, ACloneOfATemplateIsAnchoredInItsNewParent) {
    Object& window = Object::CreateTemplate("window");
    window.Add<RectTransform>().Stretch();
    AddRect(window).Place(anchor::kTop, {0, -10}, {200, 100});

    const Object& copy = window.Clone(MakeCanvas());
    // In the canvas the window fills 1080 by 1920, so the child starts at 540 - 100 = 440 and 1920
    // - 10 - 100 = 1810. The template, without a parent to stretch in, stays at size 0.
    EXPECT_EQ(copy.child(0).Get<RectTransform>()->screenBounds(), (Rect{{440, 1810}, {200, 100}}));
    EXPECT_EQ(window.Get<RectTransform>()->size(), Vector2(0));
}

TEST(RectTransform, ANewParentCanLeaveItWhereItIs) {
    Object& canvas = MakeCanvas();
    auto& moved = AddRect(canvas).Place(anchor::kTopLeft, {10, -10}, {50, 50});
    const Rect before = moved.screenBounds();
    moved.object().SetParent(AddBox(canvas, "other", {200, 0}, {300, 300}));
    EXPECT_EQ(moved.screenBounds(), before);
}

TEST(RectTransform, PointsAreJudgedAsTheRectangleIsSeen) {
    auto& bar = AddRect(MakeCanvas()).Place(anchor::kCenter, {0, 0}, {400, 20});
    bar.object().SetLocalEulerAngles({0, 0, 90});
    // Upright, the bar reaches 200 up and down but 10 sideways: 190 above the centre is on it, 60
    // to the right is not.
    EXPECT_TRUE(bar.ContainsScreenPoint({540, 1150}));
    EXPECT_FALSE(bar.ContainsScreenPoint({600, 960}));

    bar.object().SetLocalEulerAngles({0, 60, 0});
    // Turned by 60 degrees about the vertical, it looks half as wide, 200 * cos 60 = 100, and so
    // ends at 640.
    EXPECT_TRUE(bar.ContainsScreenPoint({635, 960}));
    EXPECT_FALSE(bar.ContainsScreenPoint({645, 960}));

    // Scaled to nothing, it has no area left to hit, not even at its centre.
    bar.object().SetLocalScale(0);
    EXPECT_FALSE(bar.ContainsScreenPoint({540, 960}));
}

TEST(Canvas, CoversTheScreenWhicheverSideItMatches) {
    Screen::SetSize(1536, 2048);
    Object& canvas = MakeCanvas();
    auto& scaler = canvas.Add<CanvasScaler>();
    const auto& panel = AddRect(canvas).Stretch();
    EXPECT_NEAR(panel.size().x, 1080, 0.01f);

    scaler.SetMatchWidthOrHeight(1);
    // Matching the height gives a scale of 2048 / 1920, and 1536 divided by that is 1440. Matching
    // the width kept 1080 across.
    EXPECT_NEAR(panel.size().x, 1440, 0.01f);
    EXPECT_NEAR(panel.size().y, 1920, 0.01f);
    EXPECT_LT(glm::length(panel.worldCorners()[0]), 0.01f);
    EXPECT_LT(glm::distance(panel.worldCorners()[2], {1536, 2048, 0}), 0.01f);
}

}  // namespace
}  // namespace engine::test
