#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include <glm/common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

// x points right, y up and z away from the viewer. Angles are degrees; about z, they turn anticlockwise.
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Quaternion = glm::quat;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kDegreesToRadians = kPi / 180;
inline constexpr float kRadiansToDegrees = 180 / kPi;

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// The blend of two numbers, vectors or colours; `t` is clamped to 0..1.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}

/// Where `value` lies between `from` (0) and `to` (1), clamped; 0 when the two are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// `value` wrapped into [0, length), also when it is negative.
inline float Repeat(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    return wrapped < length ? wrapped : 0;
}

/// The shortest turn from one angle to another, in (-180, 180].
inline float DeltaAngle(float from, float to) {
    const float delta = Repeat(to - from, 360);
    return delta > 180 ? delta - 360 : delta;
}

/// The unit vector, or zero for a vector too short to have a direction.
template <class Vector>
Vector Normalized(const Vector& vector) {
    const float length = glm::length(vector);
    return length < 1e-5f ? Vector(0) : vector / length;
}

/// The rotation about z, then x, then y.
Quaternion FromEuler(Vector3 degrees);
/// The angles of `FromEuler`, each in [0, 360).
Vector3 ToEuler(const Quaternion& rotation);

/// An upright rectangle, given by its lower left corner and its size.
struct Rect {
    Vector2 min;
    Vector2 size;

    static Rect Between(Vector2 min, Vector2 max) { return {min, max - min}; }
    Vector2 max() const { return min + size; }
    Vector2 center() const { return min + size * 0.5f; }
    bool Contains(Vector2 p) const { return p.x >= min.x && p.y >= min.y && p.x <= max().x && p.y <= max().y; }
    bool Overlaps(const Rect& other) const {
        return other.max().x > min.x && other.min.x < max().x && other.max().y > min.y && other.min.y < max().y;
    }
    bool operator==(const Rect&) const = default;
};

/// A map between two spaces: where the three axes and the origin of one lie in the other.
struct Affine {
    Vector3 x{1, 0, 0};
    Vector3 y{0, 1, 0};
    Vector3 z{0, 0, 1};
    Vector3 origin{0, 0, 0};

    static Affine Compose(Vector3 position, const Quaternion& rotation, Vector3 scale);
    Vector3 Vector(Vector3 v) const { return x * v.x + y * v.y + z * v.z; }
    Vector3 Point(Vector3 p) const { return Vector(p) + origin; }
    /// The way back. An axis that is scaled to nothing maps everything to 0.
    Affine Inverse() const;
    Affine operator*(const Affine& inner) const {
        return {Vector(inner.x), Vector(inner.y), Vector(inner.z), Point(inner.origin)};
    }
};

}  // namespace engine
