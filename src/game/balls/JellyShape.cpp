#include "game/balls/JellyShape.h"

#include "engine/tween/Path.h"

namespace game {

void JellyShape::Wake() {
    const auto count = static_cast<std::uint32_t>(2 * nodes.size());
    for (std::uint32_t i = 0; i < count; ++i) {
        const float angle = 2 * kPi * static_cast<float>(i) / static_cast<float>(count);
        const Vector2 direction(std::cos(angle), std::sin(angle));
        const float reach = 1 / std::max(std::abs(direction.x), std::abs(direction.y));
        spokes_.push_back({direction, 0.5f + 0.5f * reach * direction, reach});
        // The middle is the last vertex.
        fan_.insert(fan_.end(), {count, i, (i + 1) % count});
    }
}

void JellyShape::MeasureOutline() {
    outline_.resize(nodes.size());
    Vector2 roll(0);
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const CircleCollider& node = *nodes[i];
        const Vector2 center = node.object().localPosition();
        outline_[i] = center + Normalized(center) * node.radius();
        const Vector2 atRest = spokes_[2 * i].direction;
        roll += Vector2(glm::dot(atRest, center), atRest.x * center.y - atRest.y * center.x);
    }
    rightmost_ = (1 - std::atan2(roll.y, roll.x) / (2 * kPi)) * static_cast<float>(nodes.size());
}

Vector2 JellyShape::OutlineAt(float place) const {
    const auto before = static_cast<std::uint32_t>(place);
    const auto count = static_cast<std::uint32_t>(outline_.size());
    const auto edge = [&](std::uint32_t index) { return outline_[index % count]; };
    return CatmullRom(edge(before - 1), edge(before), edge(before + 1), edge(before + 2),
                      place - static_cast<float>(before));
}

void JellyShape::Shape(const Sprite& /*sprite*/, Mesh& mesh) {
    if (!nodes.empty() && nodes.front()->live()) MeasureOutline();
    if (outline_.empty()) return;
    float place = rightmost_;
    for (const Spoke& spoke : spokes_) {
        mesh.vertices.push_back({{OutlineAt(place) * spoke.reach, 0}, spoke.uv});
        place += 0.5f;
    }
    mesh.vertices.push_back({Vector3(0), Vector2(0.5f)});
    mesh.indices = fan_;
}

}  // namespace game
