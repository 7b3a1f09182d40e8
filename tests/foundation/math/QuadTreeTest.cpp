#include <deque>

#include <gmock/gmock.h>

#include "foundation/math/QuadTree.h"

namespace foundation {
namespace {

using testing::ElementsAre;

class QuadTreeTest : public testing::Test {
protected:
    struct Body : QuadTree::IQuadTreeBody {
        explicit Body(Vector2 at) : at(at) {}
        Vector2 Position() const override { return at; }
        bool QuadTreeIgnore() const override { return false; }
        Vector2 at;
    };
    Body* Add(Vector2 at) {
        tree.AddBody(bodies.emplace_back(at));
        return &bodies.back();
    }
    int Outlines() const {
        int lines = 0;
        tree.DrawGizmos([&](Vector3, Vector3, const Color&) { ++lines; });
        return lines / 4;
    }

    std::deque<Body> bodies;
    QuadTree tree{{{0, 0}, {8, 8}}, 3, 2};
};

TEST_F(QuadTreeTest, SplitsWhenOverfullAndAnswersByQuarter) {
    const Body* centre = Add({4, 4});
    const Body* lowerLeft = Add({1, 1});
    const Body* lowerRight = Add({7, 1});
    EXPECT_EQ(tree.GetQuadrant({1, 1}), nullptr);
    EXPECT_EQ(tree.GetBodies(Vector2(99, 99), 1).size(), 3);

    const Body* outside = Add({-5, 50});
    EXPECT_THAT(tree.GetBodies(Vector2(1, 1), 0.5f), ElementsAre(lowerLeft, centre));
    EXPECT_THAT(tree.GetBodies(Vector3(1, 99, 6), 0.5f), ElementsAre(outside));
    EXPECT_THAT(tree.GetBodies(Rect{{4, 0}, {1, 4}}), ElementsAre(lowerRight));
}

TEST_F(QuadTreeTest, StopsSplittingAtTheDeepestLevelAndClears) {
    for (int i = 0; i < 20; ++i) Add({1, 1});
    EXPECT_EQ(Outlines(), 9);
    EXPECT_EQ(tree.GetLowestChild({1, 1})->GetBodies(Rect{}).size(), 20);
    tree.Clear();
    EXPECT_EQ(Outlines(), 1);
    EXPECT_TRUE(tree.GetBodies(Vector2(1, 1), 9).empty());
}

TEST_F(QuadTreeTest, ACircleOffACornerDoesNotTouch) {
    EXPECT_FALSE(tree.ContainsCircle({8.9f, 8.9f}, 1));
    EXPECT_TRUE(tree.ContainsCircle({8.7f, 8.7f}, 1));
    EXPECT_TRUE(tree.ContainsCircle({4, 9}, 1));
}

TEST_F(QuadTreeTest, OutgrowsThePoolAndReusesNodesEmpty) {
    QuadTree fine({{0, 0}, {64, 64}}, 1, 6);
    for (int round = 0; round < 2; ++round) {
        fine.Clear();
        for (int x = 0; x < 64; ++x) {
            for (int y = 0; y < 64; ++y) fine.AddBody(bodies.emplace_back(Vector2(x, y) + 0.5f));
        }
        EXPECT_EQ(fine.GetBodies(Rect{{10, 10}, {3, 2}}).size(), 6);
    }
}

}  // namespace
}  // namespace foundation
