#pragma once

#include "engine/physics/RigidBody.h"

class b2Fixture;
class b2Shape;

namespace engine {

class Collider;

/// A component that hears when a collider of its own object begins to touch another. Reports come after the step, one
/// for each side; a pair is left out once an earlier report has switched off either collider.
class ContactListener : public Component {
public:
    /// Both colliders are solid.
    virtual void OnContact(Collider& /*other*/) {}
    /// At least one of the two is a trigger.
    virtual void OnTrigger(Collider& /*other*/) {}
};

/// A shape on the body of its object; an object without one gets a static body. Offset and size are in the object's
/// own units, and follow its scale.
class Collider : public PhysicsPart {
public:
    /// It reports what it touches, and stops nothing.
    bool isTrigger = false;
    float friction = 0.4f;
    /// Colliders that name the same object here pass through each other.
    Ref<Object> group;

    Vector2 offset() const { return offset_; }
    void SetOffset(Vector2 offset);

protected:
    /// Gives a collider that has joined its present measures, keeping its contacts.
    void Refit();
    b2Fixture* Attach(b2Body& body, b2Shape& shape);

private:
    friend class PhysicsWorld;
    friend class RigidBody;

    struct Link {
        b2Fixture* fixture = nullptr;
        Ref<RigidBody> body;
        Ref<ContactListener> listener;
    };

    virtual b2Fixture* MakeFixture(b2Body& body) = 0;
    /// `shape` is of the kind that `MakeFixture` attaches.
    virtual void Measure(b2Shape& shape, Vector2 scale) const = 0;

    bool Join() final;
    void Leave() final;

    Transient<Link> link_;
    Vector2 offset_;
};

class CircleCollider : public Behaviour<CircleCollider, Collider> {
public:
    float radius() const { return radius_; }
    void SetRadius(float radius);

private:
    b2Fixture* MakeFixture(b2Body& body) override;
    void Measure(b2Shape& shape, Vector2 scale) const override;

    float radius_ = 0.5f;
};

class BoxCollider : public Behaviour<BoxCollider, Collider> {
public:
    Vector2 size() const { return size_; }
    void SetSize(Vector2 size);

private:
    b2Fixture* MakeFixture(b2Body& body) override;
    void Measure(b2Shape& shape, Vector2 scale) const override;

    Vector2 size_{1};
};

}  // namespace engine
