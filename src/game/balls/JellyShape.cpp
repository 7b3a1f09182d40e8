#include "game/balls/JellyShape.h"

#include "engine/tween/Path.h"

namespace game {

void JellyShape::Wake() {
    const auto count = static_cast<std::uint32_t>(2 * nodes.size());
    for (std::uint32_t i = 0; i < count; ++i) {
        const float angle = 2 * kPi * static_cast<float>(i) / static_cast<float>(count);
        const Vector2 direction(std::cos(angle), std::sin(angle));
        const float reach = 1 / std::max(std::abs(direction.x), std::abs(direction.y));
        spokes_.push_back({0.5f + 0.5f * reach * direction, reach});
        // The middle is the last vertex.
        fan_.insert(fan_.end(), {count, i, (i + 1) % count});
    }
}

void JellyShape::MeasureOutline() {
    outline_.resize(nodes.size());
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const CircleCollider& node = *nodes[i];
        const Vector2 center = node.object().localPosition();
        outline_[i] = center + Normalized(center) * node.radius();
    }
}

void JellyShape::Shape(const Sprite& /*sprite*/, Mesh& mesh) {
    if (!nodes.empty() && nodes.front()->live()) MeasureOutline();
    const std::size_t count = outline_.size();
    if (count == 0) return;

    const auto add = [&](Vector2 edge) {
        const Spoke& spoke = spokes_[mesh.vertices.size()];
        mesh.vertices.push_back({{edge * spoke.reach, 0}, spoke.uv});
    };
    const auto edgeAt = [&](std::size_t index) { return outline_[index < count ? index : index - count]; };
    for (std::size_t i = 0; i < count; ++i) {
        add(outline_[i]);
        add(CatmullRom(edgeAt(i + count - 1), outline_[i], edgeAt(i + 1), edgeAt(i + 2), 0.5f));
    }
    mesh.vertices.push_back({Vector3(0), Vector2(0.5f)});
    mesh.indices = fan_;
}

}  // namespace game
