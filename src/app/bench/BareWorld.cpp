/*
 * Rebuilds the live physics world in a second `b2World`, which `Step` then advances alone. The
 * constructor copies the world's flags, then the bodies with their fixtures, then the joints.
 * Joints must come last, because they find their two bodies through `copies_`.
 */
#include "app/bench/BareWorld.h"

#include <vector>

#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"

namespace app {
namespace {

/// The library lists the newest first.
template <class T>
std::vector<T*> OldestFirst(T* newest) {
    // Creating things from the oldest on gives the copy's lists, which also put the newest first,
    // the same order as the original's.
    std::vector<T*> all;
    for (T* each = newest; each; each = each->GetNext()) all.push_back(each);
    std::ranges::reverse(all);
    return all;
}

}  // namespace

BareWorld::BareWorld() : world_({0, -Physics::kGravity}) {
    b2World& original = PhysicsWorld::Get().UpToDate();
    world_.SetAllowSleeping(original.GetAllowSleeping());
    world_.SetAutoClearForces(original.GetAutoClearForces());
    for (b2Body* body : OldestFirst(original.GetBodyList())) copies_[body] = CopyBody(*body);
    // The cast to a reference throws `std::bad_cast` for any other kind of joint.
    for (b2Joint* joint : OldestFirst(original.GetJointList())) CopyJoint(dynamic_cast<b2DistanceJoint&>(*joint));
}

void BareWorld::Step() {
    world_.Step(Physics::kStepSeconds, Physics::kVelocityIterations, Physics::kPositionIterations);
}

b2Body* BareWorld::CopyBody(b2Body& original) {
    b2BodyDef definition;
    definition.type = original.GetType();
    definition.position = original.GetPosition();
    definition.linearVelocity = original.GetLinearVelocity();
    definition.linearDamping = original.GetLinearDamping();
    definition.fixedRotation = original.IsFixedRotation();
    b2Body* body = world_.CreateBody(&definition);

    for (b2Fixture* fixture : OldestFirst(original.GetFixtureList())) {
        b2FixtureDef copy;
        // `CreateFixture` clones the shape, so the two worlds share none.
        copy.shape = fixture->GetShape();
        copy.friction = fixture->GetFriction();
        copy.isSensor = fixture->IsSensor();
        // `emplace` keeps the number that a group already has: the first group met gets index -1
        // for all its fixtures, the second -2. Without a group the index stays 0.
        if (const Object* group = ColliderOf(*fixture).group.Get()) {
            // Fixtures of one negative index never collide.
            copy.filter.groupIndex = static_cast<int16>(-groups_.emplace(group, groups_.size() + 1).first->second);
        }
        body->CreateFixture(&copy);
    }
    // The new fixtures have the default density 0 and add no mass, so the body's mass, centre and
    // inertia are taken over whole.
    b2MassData mass{};
    original.GetMassData(&mass);
    body->SetMassData(&mass);
    return body;
}

void BareWorld::CopyJoint(b2DistanceJoint& original) {
    b2DistanceJointDef definition;
    definition.bodyA = copies_.at(original.GetBodyA());
    definition.bodyB = copies_.at(original.GetBodyB());
    definition.length = original.GetLength();
    definition.minLength = original.GetMinLength();
    definition.maxLength = original.GetMaxLength();
    definition.stiffness = original.GetStiffness();
    definition.damping = original.GetDamping();
    world_.CreateJoint(&definition);
}

}  // namespace app
