#pragma once

#include <vector>

#include <box2d/box2d.h>

#include "engine/physics/Collider.h"

namespace engine {

/// The workings behind `Physics`, of which the game sees nothing: keeps the library's world and the objects in step.
/// The library has no switch for a fixture or a joint, so parts are made and destroyed, and never within its step.
class PhysicsWorld : b2ContactListener, b2ContactFilter, b2DestructionListener {
public:
    static PhysicsWorld& Get();
    PhysicsWorld();

    /// Lets `part` join before the next step, if it is still live then.
    void Invite(PhysicsPart& part);
    b2Body* AddBody(RigidBody& owner, const b2BodyDef& definition);
    void RemoveBody(RigidBody& owner, b2Body& body);

    void Advance(float seconds);
    /// One step of the library alone, with none of the engine's work before or after it and no contact heard: what
    /// the game's physics costs by itself, on the game's own bodies as they lie in memory.
    void StepBare();
    /// The library's world, with all that has been done to objects and parts since the last step.
    b2World& UpToDate();

private:
    struct Touch {
        Ref<Collider> own;
        Ref<Collider> other;
    };

    bool AnyAwake() const;
    void StepOnce();
    /// `RigidBody::ShowStep` for each body.
    void ShowSteps();
    void ReportTouches();

    void BeginContact(b2Contact* contact) override;
    bool ShouldCollide(b2Fixture* first, b2Fixture* second) override;
    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture* fixture) override;

    b2World world_;
    /// In the order of joining, which puts a body before those below it.
    std::vector<RigidBody*> bodies_;
    std::vector<Ref<PhysicsPart>> waiting_;
    std::vector<Touch> touches_;
    /// How many steps the world is ahead of the frame's time: 0 to 1.
    double lead_ = 0;
    bool showsLastStep_ = true;
    /// Nothing moved in the last step.
    bool still_ = false;
    /// `PlaceWatch::moves` when every body last agreed with its object.
    std::uint64_t knownMoves_ = 0;
};

inline b2Vec2 ToLibrary(Vector2 vector) {
    return {vector.x, vector.y};
}

inline Vector2 FromLibrary(b2Vec2 vector) {
    return {vector.x, vector.y};
}

inline Collider& ColliderOf(b2Fixture& fixture) {
    return *reinterpret_cast<Collider*>(fixture.GetUserData().pointer);
}

/// For a body that was changed by hand: the library wakes nothing for that.
void WakeWithNeighbours(b2Body& body);

}  // namespace engine
