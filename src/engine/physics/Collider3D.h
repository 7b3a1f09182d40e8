#pragma once

#include <optional>

#include "engine/core/Object.h"
#include "engine/render/Camera.h"

namespace engine {

class Collider3D;

struct RayHit3D {
    Vector3 point{0};
    /// Of length 1, out of the shape.
    Vector3 normal{0};
    float distance = 0;
    /// 0 to 1 across the face of a box; around and up a sphere.
    Vector2 textureCoord{0};
    Ref<Collider3D> collider;

    /// What was hit as a whole: the object of the nearest rigid body at or above the collider, else the collider's own.
    Ref<Object> target() const;
};

/// A solid shape that rays can hit while it is live. It moves, turns and scales with its object, and takes no part in
/// the flat world's motion.
class Collider3D : public Component {
public:
    /// In the object's own space, like every measure of a shape.
    Vector3 center{0};

    /// The nearest hit at any distance and on any layer. A shape that the ray starts in is passed.
    static std::optional<RayHit3D> RayCast(const Ray& ray);

protected:
    /// Where a ray enters a shape, in the shape's own space.
    struct Entry {
        /// In lengths of the ray's `step`.
        float distance = 0;
        Vector3 normal{0};
        Vector2 textureCoord{0};
    };

private:
    /// `origin` is measured from the centre. `step` is a world unit along the ray.
    virtual std::optional<Entry> Enter(Vector3 origin, Vector3 step) const = 0;
    std::optional<RayHit3D> Hit(const Ray& ray);

    void OnEnable() final;
    void OnDisable() final;
};

class BoxCollider3D : public Behaviour<BoxCollider3D, Collider3D> {
public:
    Vector3 size{1};

private:
    std::optional<Entry> Enter(Vector3 origin, Vector3 step) const override;
};

class SphereCollider3D : public Behaviour<SphereCollider3D, Collider3D> {
public:
    float radius = 0.5f;

private:
    std::optional<Entry> Enter(Vector3 origin, Vector3 step) const override;
};

}  // namespace engine
