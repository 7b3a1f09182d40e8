#include <climits>

#include <gtest/gtest.h>

#include "foundation/math/Math3d.h"
#include "foundation/math/MathTool.h"

namespace foundation {
namespace {

using namespace Math3d;

bool Near(Vector3 a, Vector3 b) {
    return glm::distance(a, b) < 1e-4f;
}

TEST(Math3d, FindsWhereSegmentsCross) {
    const struct {
        Vector3 a1, a2, b1, b2;
        bool cross;
        Vector3 at;
    } cases[] = {
        {{0, 0, 5}, {2, 2, 5}, {0, 2, 0}, {2, 0, 0}, true, {1, 1, 0}},
        {{0, 0, 0}, {0, 2, 0}, {-1, 1, 0}, {1, 1, 0}, true, {0, 1, 0}},
        {{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 1, 0}, true, {1, 0, 0}},
        {{0, 0.1f, 0}, {3, 0.1f, 0}, {1, -0.6f, 0}, {2, 0.8f, 0}, true, {1.5f, 0.1f, 0}},
        {{1, 0, 0}, {1, 2, 0}, {1, 1, 0}, {1, 3, 0}, false, {}},
        {{1, 1, 0}, {2, 2, 0}, {1, 9, 0}, {9, 1, 0}, false, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsLineLineIntersection(c.a1, c.a2, c.b1, c.b2), c.cross) << &c - cases;
        EXPECT_TRUE(Near(LineLineIntersectionPoint(c.a1, c.a2, c.b1, c.b2), c.at)) << &c - cases;
    }
}

TEST(Math3d, ProjectsOntoLinesAndSegments) {
    const Vector3 start{0, 0, 0}, end{2, 0, 0};
    EXPECT_EQ(PointOnWhichSideOfLineSegment(start, end, {-1, 0, 0}), 1);
    EXPECT_EQ(PointOnWhichSideOfLineSegment(start, end, {1, 1, 0}), 0);
    EXPECT_EQ(PointOnWhichSideOfLineSegment(start, end, {1, 5, 0}), 2);
    EXPECT_EQ(ProjectPointOnLineSegment(start, end, {3, 1, 0}), end);
    EXPECT_EQ(ProjectPointOnLineSegment(start, end, {-3, 1, 0}), start);
    EXPECT_EQ(ProjectPointOnLineSegment(start, end, {1, 5, 0}), Vector3(1, 0, 0));
    EXPECT_EQ(GetNormalPointOnLine({3, 1, 0}, start, end), Vector3(3, 0, 0));
    EXPECT_EQ(GetNormalPointOnLine({3, 1, 0}, end, end), end);
    EXPECT_TRUE(IsInsideLine({1, 0, 0}, end, start));
    EXPECT_FALSE(IsInsideLine({1, 0, 1}, end, start));
}

TEST(Math3d, TurnsAboutAnAxisAndRoundsTheSquare) {
    EXPECT_TRUE(Near(RotateRound({2, 1, 0}, {1, 1, 0}, {0, 0, 3}, 90), {1, 2, 0}));
    EXPECT_TRUE(Near({SquareToCircle({1, 1}), 0}, {0.7071f, 0.7071f, 0}));
}

TEST(MathTool, MapsAndBlends) {
    EXPECT_EQ(MathTool::Map(15.0f, 0.0f, 10.0f, 0.0f, 100.0f), 150);
    EXPECT_EQ(MathTool::Map(1, 0, 4, 0, 2), 0);
    EXPECT_EQ(MathTool::Map(3, 0, 4, 0, 2), 2);
    EXPECT_EQ(MathTool::Lerp(2, 4, 0.5), 3);
    EXPECT_EQ(MathTool::Lerp(2, 4, 1.5), 4);
    EXPECT_EQ(MathTool::Lerp(2, 4, -1), 2);
    for (const auto& [value, scale] : {std::pair(-2.0f, 1 / 3.0f), {0.0f, 1.0f}, {2.0f, 3.0f}}) {
        EXPECT_FLOAT_EQ(MathTool::MapScaler(value), scale) << value;
    }
    EXPECT_FLOAT_EQ(MathTool::Percent(6, 10, 2), 0.4f);
    EXPECT_EQ(MathTool::Percent(1, 10, 2), 0);
    EXPECT_EQ(MathTool::Percent(11, 10), 1);
    EXPECT_EQ(MathTool::Average(std::vector{-3, -4}), -3);
    EXPECT_EQ(MathTool::Average(std::vector{INT_MAX, INT_MAX}), INT_MAX);
    EXPECT_EQ(MathTool::Average(std::vector{1.0f, 2.0f}), 1.5f);
    EXPECT_TRUE(std::isnan(MathTool::Average(std::vector<float>{})));
}

TEST(MathTool, SnapsAndWraps) {
    EXPECT_EQ(MathTool::SnapTo(12.5f, 5), 10);
    EXPECT_EQ(MathTool::SnapTo(12.5f, 0), 12.5f);
    EXPECT_EQ(MathTool::SnapToFloor(9, 5, 1), 6);
    EXPECT_EQ(MathTool::SnapToCeil(9, 5, 1), 11);
    EXPECT_EQ(MathTool::Wrap(-1, 0, 5), 4);
    EXPECT_EQ(MathTool::Wrap(7, 2, 5), 4);
    EXPECT_EQ(MathTool::Wrap(7, 5, 5), 0);
    for (const auto& [value, power] : {std::pair{-3, 1}, {0, 1}, {3, 4}, {4, 4}, {5, 8}}) {
        EXPECT_EQ(MathTool::GetNextPowerOfTwo(value), power);
    }
}

}  // namespace
}  // namespace foundation
