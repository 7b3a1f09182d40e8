/*
 * Builds a sprite mesh that follows the ring. `MeasureOutline` stores the outer edge at each node
 * and how far the ring has rolled, `OutlineAt` smooths between those points, and `Shape` stretches
 * a fixed fan of triangles to fit. Only the positions change from one frame to the next; texture
 * coordinates and indices come from the shared `Fan`.
 */
#include "game/balls/JellyShape.h"

#include "engine/core/Lasting.h"
#include "engine/tween/Path.h"

namespace game {
namespace {

constexpr std::uint32_t kRayCount = 2 * JellyShape::kNodeCount;
static_assert(kRayCount % 8 == 0, "a ray must end in each corner of the picture");

/// The square picture as triangles between rays from its middle, which is the last vertex.
struct Fan {
    struct Ray {
        Vector2 direction;
        /// How many of the ball's radii away it leaves the picture, and where.
        float reach;
        Vector2 uv;
    };

    Fan() {
        for (std::uint32_t i = 0; i < kRayCount; ++i) {
            const float angle = 2 * kPi * static_cast<float>(i) / kRayCount;
            const Vector2 direction(std::cos(angle), std::sin(angle));
            // Along an axis the picture's edge is 1 radius away; at 45 degrees it is 1 / 0.707,
            // about 1.41, which gives the corner uv (1, 1).
            const float reach = 1 / std::max(std::abs(direction.x), std::abs(direction.y));
            rays[i] = {direction, reach, 0.5f + 0.5f * reach * direction};
            indices.insert(indices.end(), {kRayCount, i, (i + 1) % kRayCount});
        }
    }

    std::array<Ray, kRayCount> rays;
    std::vector<std::uint32_t> indices;
};

}  // namespace

void JellyShape::MeasureOutline() {
    const Fan& fan = Lasting<Fan>();
    const float nodeRadius = nodeCircle->radius();
    // Sums how far each node has turned from its rest direction, as vectors, so that angles on
    // either side of a half turn don't cancel out. A quarter turn anticlockwise puts `rightmost_`
    // at (1 - 0.25) * 12 = 9, the node now on the right.
    Vector2 roll(0);
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const Vector2 center = nodes[i]->localPosition();
        outline_[i] = center + Normalized(center) * nodeRadius;
        const Vector2 atRest = fan.rays[2 * i].direction;
        roll += Vector2(glm::dot(atRest, center), atRest.x * center.y - atRest.y * center.x);
    }
    // A whole turn is added to keep it positive.
    rightmost_ = (1 - std::atan2(roll.y, roll.x) / (2 * kPi)) * kNodeCount;
    measured_ = true;
}

Vector2 JellyShape::OutlineAt(float place) const {
    // `place` must be at least 1, because `node - 1` is unsigned. `rightmost_` lies between 6 and
    // 18, which ensures it.
    const auto node = static_cast<std::uint32_t>(place);
    const auto edge = [this](std::uint32_t index) { return outline_[index % kNodeCount]; };
    return CatmullRom(edge(node - 1), edge(node), edge(node + 1), edge(node + 2), place - static_cast<float>(node));
}

void JellyShape::Shape(const Sprite& /*sprite*/, Mesh& mesh) {
    if (nodeCircle->live()) MeasureOutline();
    if (!measured_) return;
    const Fan& fan = Lasting<Fan>();
    // The one vertex that the loop leaves alone is the middle, with uv 0.5.
    mesh.vertices.resize(kRayCount + 1, {.uv = Vector2(0.5f)});
    for (std::uint32_t i = 0; i < kRayCount; ++i) {
        const Vector2 edge = OutlineAt(rightmost_ + static_cast<float>(i) * kNodeCount / kRayCount);
        mesh.vertices[i] = {{edge * fan.rays[i].reach, 0}, fan.rays[i].uv};
    }
    mesh.indices = fan.indices;
}

}  // namespace game
