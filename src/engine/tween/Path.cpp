/*
 * Lays a path out as a chain of straight pieces, and keeps for each corner the length walked up to
 * it. Lay fills both lists in step through Extend, and PointAt only searches them.
 */
#include "engine/tween/Path.h"

namespace engine {

float LengthAlong(std::span<const Vector3> points) {
    float length = 0;
    for (std::size_t i = 1; i < points.size(); ++i) length += glm::distance(points[i - 1], points[i]);
    return length;
}

Path::Path(std::span<const Vector3> points, PathType type, int resolution) {
    Lay(points, type, resolution);
}

void Path::Lay(std::span<const Vector3> points, PathType type, int resolution) {
    corners_.assign(1, points.front());
    distances_.assign(1, 0);
    const int pieces = type == PathType::Linear ? 1 : std::max(resolution, 1);
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vector3 from = points[i - 1];
        const Vector3 to = points[i];
        // Beyond its ends the curve is taken to run straight on.
        const Vector3 before = i > 1 ? points[i - 2] : 2.0f * from - to;
        const Vector3 after = i + 1 < points.size() ? points[i + 1] : 2.0f * to - from;
        // Stops one short of `pieces`, as `to` itself is added below without rounding. With 4
        // pieces the curve is sampled at 0.25, 0.5 and 0.75.
        for (int piece = 1; piece < pieces; ++piece) {
            Extend(CatmullRom(before, from, to, after, static_cast<float>(piece) / static_cast<float>(pieces)));
        }
        Extend(to);
    }
}

void Path::Extend(Vector3 corner) {
    distances_.push_back(distances_.back() + glm::distance(corners_.back(), corner));
    corners_.push_back(corner);
}

Vector3 Path::PointAt(float share) const {
    const float distance = Clamp01(share) * distances_.back();
    // The first corner strictly beyond the distance, so the stretch before it has a length even
    // where points repeat. Corners at 0, 3 and 7 and a share of 0.5 give 3.5: `next` is 2, an
    // eighth of the way on from corner 1.
    const std::size_t next = std::ranges::upper_bound(distances_, distance) - distances_.begin();
    if (next == corners_.size()) return corners_.back();
    return Lerp(corners_[next - 1], corners_[next], InverseLerp(distances_[next - 1], distances_[next], distance));
}

}  // namespace engine
