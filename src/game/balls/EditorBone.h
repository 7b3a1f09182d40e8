#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/board/BoardLayers.h"

namespace game {

/// The figures from which a ball template's ring is built. A running game reads none of them.
class EditorBone : public Behaviour<EditorBone> {
public:
    enum class LayerEnum { Default = 0, fruit = BoardLayers::fruit, fruitSpring = BoardLayers::fruitSpring };
    enum class Constraints { None, FreezeRotation };
    struct Surface {
        float friction = 0;
    };

    float ballMass = 1;
    /// How far the trigger reaches beyond the ball.
    float ballTriggerCircleAddRadius = 0;
    LayerEnum BallLayer = LayerEnum::Default;

    // Of each ring node.
    float joinsMass = 1;
    float joinsCircleRadius = 0.25f;
    Vector2 joinsCircleOffset{0, 0};
    LayerEnum JointsLayer = LayerEnum::Default;

    float springJointFrequency = 1;
    float springJointDampingRatio = 0;
    bool springJointAutoConfigureConnectedAnchor = false;
    bool springJointAutoConfigureDistance = true;
    bool fixedJointAutoConfigureConnectedAnchor = true;
    float fixedJointFrequency = 1;
    float fixedJointDampingRatio = 0;
    float distance = 0.05f;

    // Of every body.
    Constraints constraints = Constraints::FreezeRotation;
    float linearDrag = 0.8f;
    float angularDrag = 0.1f;
    float gravityScale = 1;
    std::optional<Surface> PhysicsMaterial;
};

}  // namespace game
