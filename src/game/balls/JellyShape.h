#pragma once

#include <vector>

#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Floor.h"

namespace game {

/// Bends a ball's sprite to the outline of its ring, smoothed between the nodes, so that the squash is seen.
/// The picture stays upright however the ring rolls, so that the light falls on all balls from one side.
/// While the ring is switched off the sprite keeps its last outline: round at first, squashed in a merge.
class JellyShape : public Behaviour<JellyShape>, public SpriteShaper {
public:
    /// On children of this object, evenly spaced anticlockwise from the right. Their number is a multiple of four.
    std::vector<Ref<CircleCollider>> nodes;

    void Shape(const Sprite& sprite, Mesh& mesh) override;

private:
    /// One of the rays from the middle along which the picture is stretched: two for each node.
    struct Spoke {
        Vector2 direction;
        /// Where it leaves the square picture, and how many of the ball's radii away that is.
        Vector2 uv;
        float reach;
    };

    void Wake() override;
    void MeasureOutline();
    /// `place` counts nodes, and may lie between two.
    Vector2 OutlineAt(float place) const;

    std::vector<Spoke> spokes_;
    std::vector<std::uint32_t> fan_;
    /// The ball's outer edge at each node.
    std::vector<Vector2> outline_;
    /// The place on the outline that has rolled round to the right.
    float rightmost_ = 0;
};

}  // namespace game
