/*
 * Helpers that place plain objects and compare positions, for tests that move things without a
 * canvas. IsAt returns a gtest result, so a failed check prints where the object really was.
 */
#pragma once

#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Object.h"

namespace kit::test {

// The tolerance is a distance, not a limit for each axis, and is inclusive. A NaN coordinate
// fails, because its comparison is false.
inline ::testing::AssertionResult IsAt(engine::Vector3 actual, engine::Vector3 expected, float tolerance = 1e-3f) {
    if (glm::distance(actual, expected) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "it is at " << actual.x << ", " << actual.y << ", " << actual.z;
}

// The children share one name, so a test has to reach them by index.
inline engine::Object& MakeAt(engine::Vector3 position, int children = 0) {
    engine::Object& object = engine::Object::Create("object");
    object.SetPosition(position);
    for (int i = 0; i < children; ++i) object.AddChild("child");
    return object;
}

/// The children that are shown lie at exactly these local places, in this order.
inline void ExpectShownAt(const engine::Object& parent, const std::vector<engine::Vector3>& expected) {
    std::vector<engine::Vector3> places;
    for (const engine::Object* child : parent.children()) {
        if (child->active()) places.push_back(child->localPosition());
    }
    // The sizes must match before the loop, which indexes both lists. A failed ASSERT only leaves
    // this helper; the calling test goes on.
    ASSERT_EQ(places.size(), expected.size());
    // The number counts shown children only: if the first child is hidden, "child 0" means the
    // second.
    for (std::size_t i = 0; i < places.size(); ++i) EXPECT_TRUE(IsAt(places[i], expected[i])) << "child " << i;
}

}  // namespace kit::test
