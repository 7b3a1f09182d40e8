#pragma once

#include "engine/physics/PhysicsPart.h"

class b2Body;

namespace engine {

enum class BodyType { Dynamic, Kinematic, Static };

/// Lets the physics move its object in x and y. Moving the object, or one above it, puts the body there too, so a
/// static or kinematic body rides along below a moving one.
class RigidBody : public Behaviour<RigidBody, PhysicsPart> {
public:
    float linearDrag = 0;
    float angularDrag = 0;
    float gravityScale = 1;
    bool freezeRotation = false;

    BodyType type() const { return type_; }
    /// A body that becomes static loses its velocity.
    void SetType(BodyType type);
    /// The same at any size of its colliders.
    float mass() const { return mass_; }
    void SetMass(float mass);

    Vector2 velocity() const;
    /// A static body ignores it.
    void SetVelocity(Vector2 velocity);
    void SetAngularVelocity(float degreesPerSecond);

    /// A body that has come to rest is not simulated until something disturbs it.
    bool sleeping() const;
    void WakeUp();

private:
    friend class PhysicsWorld;
    friend class Collider;
    friend class Joint;

    /// What each step reads of every body.
    struct Motion {
        b2Body* body = nullptr;
        /// Before and after the last step, and where the object was last put or found.
        Vector2 previous, current, shown;
        std::uint32_t placeVersion = 0;
        Vector2 scale;
        /// The object's z, which the physics leaves as it is.
        float depth = 0;
    };

    bool Join() override;
    void Leave() override;
    /// The library's body, made now if need be; null unless the component is live.
    b2Body* Joined();
    void ApplyMass();

    bool objectMoved() const { return object().placeVersion() != motion_->placeVersion; }
    void FollowObject();
    void ShowStep();
    /// Asks early for the memory that `ShowStep` reads.
    void PrepareToShow() const;
    /// Puts the object at that share of the last step's way.
    void ShowBetweenSteps(float share);
    bool ShowIfAway(Vector2 position);

    Transient<Motion> motion_;
    BodyType type_ = BodyType::Dynamic;
    float mass_ = 1;
    /// Kept while there is no body in the library.
    Vector2 velocity_;
    float angularVelocity_ = 0;
};

}  // namespace engine
