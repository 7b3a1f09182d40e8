#pragma once

#include "engine/core/Component.h"
#include "game/Floor.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

/// Fits the board to the screen. Its object stands at the world's origin, unscaled, with three box colliders: the left
/// wall, the right wall and the floor.
class UIWall : public Behaviour<UIWall> {
public:
    /// The width that the walls' colliders must have.
    static constexpr float kWallWidth = 2;
    /// How far each wall reaches into the screen.
    static constexpr float kWallInset = 0.25f;

    /// The picture whose size the floor takes.
    Ref<SpriteRenderer> srBottom;

    void UpdateWallEdge() const;

private:
    void Start() override { UpdateWallEdge(); }
};

}  // namespace game
