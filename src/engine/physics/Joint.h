#pragma once

#include "engine/physics/RigidBody.h"

class b2Joint;
struct b2DistanceJointDef;

namespace engine {

/// Ties the body of its object to another, and keeps the two from colliding. It waits until both are live.
class Joint : public PhysicsPart {
public:
    Ref<RigidBody> connectedBody;

private:
    friend class PhysicsWorld;

    virtual b2Joint* MakeJoint(b2Body& own, b2Body& connected) = 0;

    bool Join() final;
    void Leave() final;

    Transient<b2Joint*> joint_;
};

/// A joint along the line between the two bodies' centres.
class LineJoint : public Joint {
public:
    /// In the object's own units, at the scale that it has when the joint joins.
    float length = 1;

protected:
    b2DistanceJointDef Define(b2Body& own, b2Body& connected) const;
};

/// Keeps the length exactly.
class DistanceJoint : public Behaviour<DistanceJoint, LineJoint> {
private:
    b2Joint* MakeJoint(b2Body& own, b2Body& connected) override;
};

/// Swings about the length.
class SpringJoint : public Behaviour<SpringJoint, LineJoint> {
public:
    /// Swings a second.
    float frequency = 1;
    /// 0 swings for ever, 1 comes to rest without swinging.
    float dampingRatio = 0;

private:
    b2Joint* MakeJoint(b2Body& own, b2Body& connected) override;
};

/// Pins the two bodies together at one point, about which they turn.
class HingeJoint : public Behaviour<HingeJoint, Joint> {
public:
    /// In the object's own units.
    Vector2 anchor;

private:
    b2Joint* MakeJoint(b2Body& own, b2Body& connected) override;
};

}  // namespace engine
