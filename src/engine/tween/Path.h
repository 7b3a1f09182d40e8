#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class PathType { Linear, CatmullRom };

/// The point at `t` (0 to 1) between `from` and `to` on the smooth curve through all four points.
template <class Vector>
Vector CatmullRom(Vector before, Vector from, Vector to, Vector after, float t) {
    const Vector square = 2.0f * before - 5.0f * from + 4.0f * to - after;
    const Vector cube = 3.0f * (from - to) + after - before;
    return from + 0.5f * t * (to - before + t * (square + t * cube));
}

/// The sum of the straight distances from each point to the next.
float LengthAlong(std::span<const Vector3> points);

/// A way through points that is walked at an even pace.
class Path {
public:
    /// A curve is made of `resolution` straight pieces between each two points. There must be at least one point.
    Path(std::span<const Vector3> points, PathType type, int resolution);

    /// Lays it anew through other points, in the room that it already has.
    void Lay(std::span<const Vector3> points, PathType type, int resolution);

    /// The point at that share of the whole length, clamped to the ends.
    Vector3 PointAt(float share) const;

private:
    void Extend(Vector3 corner);

    std::vector<Vector3> corners_;
    std::vector<float> distances_;
};

}  // namespace engine
