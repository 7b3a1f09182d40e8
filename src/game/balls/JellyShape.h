#pragma once

#include <array>

#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Floor.h"

namespace game {

/// Bends a ball's sprite to the outline of its ring, smoothed between the nodes, so that the squash is seen.
/// The picture stays upright however the ring rolls, so that the light falls on all balls from one side.
/// While the ring is switched off the sprite keeps its last outline: round at first, squashed in a merge.
class JellyShape : public Behaviour<JellyShape>, public SpriteShaper {
public:
    static constexpr int kNodeCount = 12;

    /// Children of this object, evenly spaced anticlockwise from the right.
    std::array<Ref<Object>, kNodeCount> nodes;
    /// That of any one node: all are as large as it, and switched with it.
    Ref<CircleCollider> nodeCircle;

    void Shape(const Sprite& sprite, Mesh& mesh) override;

private:
    void MeasureOutline();
    /// `place` counts nodes, and may lie between two.
    Vector2 OutlineAt(float place) const;

    bool measured_ = false;
    /// The ball's outer edge at each node.
    std::array<Vector2, kNodeCount> outline_;
    /// The place on the outline that has rolled round to the right.
    float rightmost_ = 0;
};

}  // namespace game
