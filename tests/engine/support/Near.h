/*
 * Judges two points by the distance between them and prints both on failure; by default (0, 0,
 * 0.0005) is near the origin and (0, 0, 0.002) is not.
 */
#pragma once

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/core/Math.h"

namespace engine::test {

/// `EXPECT_TRUE(Near(object.position(), {1, 2, 0}))`.
inline testing::AssertionResult Near(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    if (glm::distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << fmt::format("({}, {}, {}) is not ({}, {}, {})", actual.x, actual.y, actual.z,
                                                      expected.x, expected.y, expected.z);
}

}  // namespace engine::test
