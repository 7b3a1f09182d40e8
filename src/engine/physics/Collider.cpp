/*
 * Turns a collider's fields and its object's scale into a Box2D fixture and keeps that fixture
 * current. `Join` finds or adds the body and has the subclass's `MakeFixture` pass an unmeasured
 * shape to `Attach`, where `Measure` fills it in. The setters store a value and call `Refit`,
 * which runs the same `Measure` on the shape of the live fixture.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

/// The library has no shape without an extent, and things do grow from scale 0.
constexpr float kLeastExtent = b2_linearSlop;

}  // namespace

void Collider::SetOffset(Vector2 offset) {
    offset_ = offset;
    Refit();
}

void Collider::Refit() {
    // Before joining, the stored value is enough, as `Attach` measures afresh.
    if (!link_->fixture) return;
    Measure(*link_->fixture->GetShape(), object().worldScale());
    link_->body->ApplyMass();
    // Putting the body where it is renews the bounds by which neighbours are found.
    b2Body& body = *link_->fixture->GetBody();
    body.SetTransform(body.GetPosition(), body.GetAngle());
    WakeWithNeighbours(body);
}

b2Fixture* Collider::Attach(b2Body& body, b2Shape& shape) {
    Measure(shape, object().worldScale());
    b2FixtureDef definition;
    definition.shape = &shape;
    definition.isSensor = isTrigger;
    definition.friction = friction;
    definition.density = isTrigger ? 0 : 1;
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    // Box2D copies the shape, so the caller's local one may go out of scope.
    return body.CreateFixture(&definition);
}

bool Collider::Join() {
    Ref<RigidBody> owner = object().Get<RigidBody>();
    if (!owner) {
        owner = object().Add<RigidBody>();
        owner->SetType(BodyType::Static);
    }
    b2Body* body = owner->Joined();
    if (!body) return false;
    link_ = Link{MakeFixture(*body), owner, object().Get<ContactListener>()};
    // A new fixture with density makes Box2D work out the mass from areas, so the body's own mass
    // is put back.
    owner->ApplyMass();
    owner->WakeUp();
    return true;
}

void Collider::Leave() {
    b2Fixture* fixture = std::exchange(link_->fixture, nullptr);
    // When the body went first, `SayGoodbye` has already cleared the pointer.
    if (!fixture) return;
    fixture->GetBody()->DestroyFixture(fixture);
    link_->body->ApplyMass();
}

void CircleCollider::SetRadius(float radius) {
    radius_ = radius;
    Refit();
}

b2Fixture* CircleCollider::MakeFixture(b2Body& body) {
    b2CircleShape circle;
    return Attach(body, circle);
}

void CircleCollider::Measure(b2Shape& shape, Vector2 scale) const {
    auto& circle = static_cast<b2CircleShape&>(shape);
    circle.m_p = ToLibrary(offset() * scale);
    // A circle cannot become an ellipse, so the larger scale counts: radius 0.5 at scale (2, -3)
    // gives 1.5.
    circle.m_radius = std::max(radius_ * std::max(std::abs(scale.x), std::abs(scale.y)), kLeastExtent);
}

void BoxCollider::SetSize(Vector2 size) {
    size_ = size;
    Refit();
}

b2Fixture* BoxCollider::MakeFixture(b2Body& body) {
    b2PolygonShape box;
    return Attach(body, box);
}

void BoxCollider::Measure(b2Shape& shape, Vector2 scale) const {
    const Vector2 half = glm::max(glm::abs(size_ * scale) * 0.5f, kLeastExtent);
    static_cast<b2PolygonShape&>(shape).SetAsBox(half.x, half.y, ToLibrary(offset() * scale), 0);
}

}  // namespace engine
