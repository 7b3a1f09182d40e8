/*
 * Keeps a Box2D body and its object in agreement, in both directions. `Join` builds the body from
 * the fields and the object's place, and `FollowObject` carries later changes of the object over
 * to it. After a step `ShowStep` writes the body's place to the object, and `ShowBetweenSteps`
 * writes a blend of the last two places. `motion_` remembers those places, the one last shown and
 * the object's `placeVersion`, so that the engine's own writes are not taken for moves.
 */
#include "engine/physics/RigidBody.h"

#include "engine/core/PlaceWatch.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

/// A smaller difference is the rounding of a way through the parents' spaces, not a move.
constexpr float kLeastMove = 1e-4f;
constexpr std::size_t kCacheLine = 64;

b2BodyType ToLibrary(BodyType type) {
    return type == BodyType::Dynamic ? b2_dynamicBody : type == BodyType::Kinematic ? b2_kinematicBody : b2_staticBody;
}

float AngleOf(const Object& object) {
    return object.rotation().z == 0 ? 0 : object.eulerAngles().z * kDegreesToRadians;
}

}  // namespace

void RigidBody::SetType(BodyType type) {
    type_ = type;
    if (type == BodyType::Static) velocity_ = {};
    if (!motion_->body) return;
    motion_->body->SetType(ToLibrary(type));
    // With both ends of the blend at one place, the object is not shown between two steps any
    // more.
    motion_->previous = motion_->current;
    // Changing the type makes Box2D work out the mass from the fixtures again.
    ApplyMass();
}

void RigidBody::SetMass(float mass) {
    mass_ = mass;
    if (motion_->body) ApplyMass();
}

Vector2 RigidBody::velocity() const {
    return motion_->body ? FromLibrary(motion_->body->GetLinearVelocity()) : velocity_;
}

void RigidBody::SetVelocity(Vector2 velocity) {
    if (type_ == BodyType::Static) return;
    velocity_ = velocity;
    if (motion_->body) motion_->body->SetLinearVelocity(ToLibrary(velocity));
}

void RigidBody::SetAngularVelocity(float degreesPerSecond) {
    angularVelocity_ = freezeRotation ? 0 : degreesPerSecond * kDegreesToRadians;
    if (motion_->body) motion_->body->SetAngularVelocity(angularVelocity_);
}

bool RigidBody::sleeping() const {
    return motion_->body && !motion_->body->IsAwake();
}

void RigidBody::WakeUp() {
    if (motion_->body) motion_->body->SetAwake(true);
}

bool RigidBody::Join() {
    // A collider or joint may have brought the body in already through `Joined`, before its own
    // turn among the waiting parts.
    if (motion_->body) return true;
    PlaceWatch::Add(object());
    const Vector2 position = object().position();
    b2BodyDef definition;
    definition.type = ToLibrary(type_);
    definition.position = ToLibrary(position);
    definition.angle = AngleOf(object());
    definition.linearVelocity = ToLibrary(velocity_);
    definition.angularVelocity = angularVelocity_;
    definition.linearDamping = linearDrag;
    definition.angularDamping = angularDrag;
    definition.gravityScale = gravityScale;
    definition.fixedRotation = freezeRotation;
    b2Body* body = PhysicsWorld::Get().AddBody(*this, definition);
    // The three places start out equal, so the first blend does not glide in from elsewhere.
    motion_ = Motion{
        body, position, position, position, object().placeVersion(), object().worldScale(), object().position().z};
    ApplyMass();
    return true;
}

void RigidBody::Leave() {
    if (!motion_->body) return;
    // Must come before the body is given up, as `velocity` reads it from there; the next `Join`
    // starts with it.
    velocity_ = velocity();
    PhysicsWorld::Get().RemoveBody(*this, *std::exchange(motion_->body, nullptr));
}

b2Body* RigidBody::Joined() {
    return live() && Join() ? motion_->body : nullptr;
}

void RigidBody::ApplyMass() {
    b2Body& body = *motion_->body;
    body.ResetMassData();
    b2MassData data{};
    body.GetMassData(&data);
    // Solid fixtures have density 1, so their area is the mass found here, and the inertia grows
    // with the mass that is set: a 2 by 1 box has mass 2, and for a mass of 6 its inertia is
    // tripled. A mass of 0 cannot be divided by.
    if (data.mass > 0) data.I *= mass_ / data.mass;
    data.mass = mass_;
    body.SetMassData(&data);
}

void RigidBody::FollowObject() {
    Motion& motion = *motion_;
    motion.placeVersion = object().placeVersion();
    if (const Vector2 scale = object().worldScale(); glm::distance(scale, motion.scale) > kLeastMove) {
        motion.scale = scale;
        for (b2Fixture* each = motion.body->GetFixtureList(); each; each = each->GetNext()) ColliderOf(*each).Refit();
    }
    const Vector2 position = object().position();
    motion.depth = object().position().z;
    const float angle = AngleOf(object());
    // Compared with the place last shown, not with the body's: between steps the object shows a
    // blend, which would otherwise count as a move.
    const bool moved = glm::distance(position, motion.shown) > kLeastMove;
    // Whole turns do not count: 350 degrees against -10 leaves a remainder of 0.
    const bool turned = std::abs(std::remainder(angle - motion.body->GetAngle(), 2 * kPi)) > kLeastMove;
    // A moved object jumps, so both ends of the blend go to the new place.
    if (moved) motion.previous = motion.current = motion.shown = position;
    if (!moved && !turned) return;
    // After a mere turn `current` is still the place of the last step, so the body is not pulled
    // back to the blend on show.
    motion.body->SetTransform(ToLibrary(motion.current), angle);
    WakeWithNeighbours(*motion.body);
}

void RigidBody::PrepareToShow() const {
    __builtin_prefetch(&object());
    __builtin_prefetch(reinterpret_cast<const char*>(&object()) + 2 * kCacheLine);
    __builtin_prefetch(motion_->body);
}

void RigidBody::ShowStep() {
    Motion& motion = *motion_;
    motion.previous = std::exchange(motion.current, FromLibrary(motion.body->GetPosition()));
    if (!freezeRotation && motion.body->GetAngularVelocity() != 0) {
        object().SetEulerAngles({0, 0, motion.body->GetAngle() * kRadiansToDegrees});
    }
    // If the place is unchanged but the object has moved, by the turn above or by a body above it,
    // `FollowObject` sorts it out: it takes over a real difference and otherwise just notes the
    // new version.
    if (!ShowIfAway(motion.current) && objectMoved()) FollowObject();
}

void RigidBody::ShowBetweenSteps(float share) {
    // A rider is carried for the picture only: its body stays with the body above it.
    if (!ShowIfAway(Lerp(motion_->previous, motion_->current, share))) motion_->placeVersion = object().placeVersion();
}

bool RigidBody::ShowIfAway(Vector2 position) {
    // A dynamic body does not ride: if the body above has dragged its object off, it is put back.
    if (position == motion_->shown && !(type_ == BodyType::Dynamic && objectMoved())) return false;
    Object& shown = object();
    // The body is flat, so the object's depth comes from `motion_`.
    shown.SetPosition({position, motion_->depth});
    motion_->shown = position;
    // Read after the write, which may itself have changed the version.
    motion_->placeVersion = shown.placeVersion();
    return true;
}

}  // namespace engine
