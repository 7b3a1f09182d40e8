/*
 * Makes a Box2D joint once both bodies have joined, from the measures that hold at that moment;
 * later changes to length, anchor or scale leave it as it is.
 */
#include "engine/physics/Joint.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

bool Joint::Join() {
    const Ref<RigidBody> body = object().Get<RigidBody>();
    // `Joined` lets a body that is still waiting join now, so the order in which the parts were
    // enabled does not matter.
    if (!body || !connectedBody || body == connectedBody || !body->Joined() || !connectedBody->Joined()) return false;
    joint_ = MakeJoint(*body->Joined(), *connectedBody->Joined());
    (*joint_)->GetUserData().pointer = reinterpret_cast<std::uintptr_t>(this);
    // Box2D wakes no body for a new joint.
    body->WakeUp();
    return true;
}

void Joint::Leave() {
    // Already null if one of the bodies was destroyed first, which takes the joint along.
    if (b2Joint* joint = std::exchange(*joint_, nullptr)) joint->GetBodyA()->GetWorld()->DestroyJoint(joint);
}

b2DistanceJointDef LineJoint::Define(b2Body& own, b2Body& connected) const {
    b2DistanceJointDef definition;
    definition.bodyA = &own;
    definition.bodyB = &connected;
    // Length 2 at scale (-1.5, 4) gives 3: the x scale counts, without its sign.
    definition.length = length * std::abs(object().worldScale().x);
    return definition;
}

b2Joint* DistanceJoint::MakeJoint(b2Body& own, b2Body& connected) {
    b2DistanceJointDef definition = Define(own, connected);
    definition.minLength = definition.maxLength = definition.length;
    return own.GetWorld()->CreateJoint(&definition);
}

b2Joint* SpringJoint::MakeJoint(b2Body& own, b2Body& connected) {
    b2DistanceJointDef definition = Define(own, connected);
    b2LinearStiffness(definition.stiffness, definition.damping, frequency, dampingRatio, &own, &connected);
    return own.GetWorld()->CreateJoint(&definition);
}

b2Joint* HingeJoint::MakeJoint(b2Body& own, b2Body& connected) {
    b2RevoluteJointDef definition;
    // A library body has no scale, so the anchor is scaled before the body's turn and place are
    // applied.
    definition.Initialize(&own, &connected, own.GetWorldPoint(ToLibrary(anchor * Vector2(object().worldScale()))));
    return own.GetWorld()->CreateJoint(&definition);
}

}  // namespace engine
