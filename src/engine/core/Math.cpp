/*
 * Converts between Euler angles and quaternions, and builds and inverts affine maps.
 */
#include "engine/core/Math.h"

#include <glm/gtc/quaternion.hpp>

namespace engine {

Quaternion FromEuler(Vector3 degrees) {
    const Vector3 radians = degrees * kDegreesToRadians;
    // The rightmost factor acts first, which gives the order z, x, y.
    return glm::angleAxis(radians.y, Vector3(0, 1, 0)) * glm::angleAxis(radians.x, Vector3(1, 0, 0)) *
           glm::angleAxis(radians.z, Vector3(0, 0, 1));
}

Vector3 ToEuler(const Quaternion& rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // Rounding may push the sine just past 1, where `asin` gives NaN.
    const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
    Vector3 radians(std::asin(sinX), std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1]));
    if (std::abs(sinX) > 0.99999f) {
        // Looking straight up or down, y and z turn about the same axis: give the whole turn to y.
        radians = {radians.x, std::atan2(-m[0][2], m[0][0]), 0};
    }
    const Vector3 degrees = radians * kRadiansToDegrees;
    // `asin` and `atan2` also give negative angles: -30 becomes 330.
    return {Repeat(degrees.x, 360), Repeat(degrees.y, 360), Repeat(degrees.z, 360)};
}

Affine Affine::Compose(Vector3 position, const Quaternion& rotation, Vector3 scale) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    return {m[0] * scale.x, m[1] * scale.y, m[2] * scale.z, position};
}

Affine Affine::Inverse() const {
    glm::mat3 inverse;
    if (const glm::mat3 m(x, y, z); std::abs(glm::determinant(m)) > 1e-20f) {
        inverse = glm::inverse(m);
    } else {
        // Dividing an axis by its squared length inverts it when the axes are perpendicular:
        // length 2 becomes 1/2, and a zero axis stays zero.
        const auto reciprocal = [](Vector3 axis) {
            const float squared = glm::dot(axis, axis);
            return squared > 1e-20f ? axis / squared : Vector3(0);
        };
        inverse = glm::transpose(glm::mat3(reciprocal(x), reciprocal(y), reciprocal(z)));
    }
    // Solving p = M q + origin for q puts the new origin at minus the inverse times the old one.
    return {inverse[0], inverse[1], inverse[2], -(inverse * origin)};
}

}  // namespace engine
