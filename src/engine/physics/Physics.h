#pragma once

#include <initializer_list>
#include <optional>

#include "engine/physics/Collider.h"

namespace engine {

/// A set of the numbers that `Object::layer` may have.
class LayerMask {
public:
    constexpr LayerMask(std::initializer_list<int> layers) {
        for (const int layer : layers) bits_ |= 1U << layer;
    }
    constexpr bool Has(int layer) const { return (bits_ >> layer & 1U) != 0; }

private:
    std::uint32_t bits_ = 0;
};

struct RayHit2D {
    Vector2 point;
    Vector2 normal;
    float distance = 0;
    Ref<Collider> collider;
};

/// The flat world of bodies, colliders and joints. The same changes in the same order give the same motion.
class Physics {
public:
    static constexpr float kStepSeconds = 1.0f / 60;
    static constexpr int kVelocityIterations = 8;
    static constexpr int kPositionIterations = 3;
    static constexpr float kGravity = 9.81f;
    /// A frame that would need more slows the world down instead, lest it make the next frame longer still.
    static constexpr int kMostStepsPerFrame = 4;

    /// While it is set nothing moves and nothing is reported; frames go on.
    static inline bool held = false;

    /// Runs the steps that fall into this frame, reports their contacts, and leaves each object where its body is at
    /// the frame's time, which may be between two steps.
    static void Step();

    /// The nearest collider on one of `layers`, triggers included. One that the ray starts in is passed.
    static std::optional<RayHit2D> RayCast(Vector2 origin, Vector2 direction, float length, LayerMask layers);
};

}  // namespace engine
