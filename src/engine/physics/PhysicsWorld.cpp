#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Lasting.h"
#include "engine/core/Log.h"
#include "engine/core/PlaceWatch.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Physics.h"

namespace engine {
namespace {

/// In steps. A frame that lasts whole steps but for rounding shows the last of them exactly.
constexpr double kLeadTolerance = 1e-3;

}  // namespace

void PhysicsPart::OnEnable() {
    PhysicsWorld::Get().Invite(*this);
}

void WakeWithNeighbours(b2Body& body) {
    body.SetAwake(true);
    for (b2ContactEdge* edge = body.GetContactList(); edge; edge = edge->next) edge->other->SetAwake(true);
}

PhysicsWorld& PhysicsWorld::Get() {
    return Lasting<PhysicsWorld>();
}

PhysicsWorld::PhysicsWorld() : world_({0, -Physics::kGravity}) {
    world_.SetContactListener(this);
    world_.SetContactFilter(this);
    world_.SetDestructionListener(this);
    // Nothing applies forces, so there are none to clear.
    world_.SetAutoClearForces(false);
}

void PhysicsWorld::Invite(PhysicsPart& part) {
    if (!std::exchange(*part.waiting_, true)) waiting_.emplace_back(part);
}

b2Body* PhysicsWorld::AddBody(RigidBody& owner, const b2BodyDef& definition) {
    bodies_.push_back(&owner);
    return world_.CreateBody(&definition);
}

void PhysicsWorld::RemoveBody(RigidBody& owner, b2Body& body) {
    std::erase(bodies_, &owner);
    world_.DestroyBody(&body);
}

void PhysicsWorld::Advance(float seconds) {
    UpToDate();
    lead_ -= seconds / Physics::kStepSeconds;
    for (int step = 0; step < Physics::kMostStepsPerFrame && lead_ < -kLeadTolerance; ++step) {
        StepOnce();
        lead_ += 1;
    }
    if (lead_ < kLeadTolerance) lead_ = 0;
    if (still_ || (lead_ == 0 && showsLastStep_)) return;
    for (RigidBody* body : bodies_) body->ShowBetweenSteps(static_cast<float>(1 - lead_));
    showsLastStep_ = lead_ == 0;
    knownMoves_ = PlaceWatch::moves();
}

void PhysicsWorld::StepBare() {
    static b2ContactListener deaf;
    world_.SetContactListener(&deaf);
    world_.Step(Physics::kStepSeconds, Physics::kVelocityIterations, Physics::kPositionIterations);
    world_.SetContactListener(this);
}

b2World& PhysicsWorld::UpToDate() {
    if (std::exchange(knownMoves_, PlaceWatch::moves()) != PlaceWatch::moves()) {
        for (RigidBody* body : bodies_) {
            if (body->objectMoved()) body->FollowObject();
        }
    }
    // By index: a collider that joins may add a body.
    for (std::size_t i = 0; i < waiting_.size(); ++i) {
        if (PhysicsPart* part = waiting_[i].Get()) part->waiting_ = part->live() && !part->Join();
    }
    std::erase_if(waiting_, [](const auto& part) { return !part || !*part->waiting_; });
    return world_;
}

bool PhysicsWorld::AnyAwake() const {
    const b2Body* body = world_.GetBodyList();
    while (body && !body->IsAwake()) body = body->GetNext();
    return body != nullptr;
}

void PhysicsWorld::StepOnce() {
    // One step is still taken after the last body has fallen asleep, so that none is left between two places.
    const bool asleep = !AnyAwake();
    if (std::exchange(still_, asleep) && asleep) return;
    world_.Step(Physics::kStepSeconds, Physics::kVelocityIterations, Physics::kPositionIterations);
    ShowSteps();
    showsLastStep_ = true;
    knownMoves_ = PlaceWatch::moves();
    if (touches_.empty()) return;
    ReportTouches();
    UpToDate();
}

void PhysicsWorld::ShowSteps() {
    // Thousands of bodies, objects and library bodies lie far apart, and each one waits on memory in turn unless the
    // next few are asked for early: a body a few places ahead, and the parts of one that has already arrived.
    constexpr std::size_t kComponentsAhead = 8;
    constexpr std::size_t kPartsAhead = 4;
    const std::size_t count = bodies_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (i + kComponentsAhead < count) __builtin_prefetch(bodies_[i + kComponentsAhead]);
        if (i + kPartsAhead < count) bodies_[i + kPartsAhead]->PrepareToShow();
        bodies_[i]->ShowStep();
    }
}

void PhysicsWorld::ReportTouches() {
    for (const auto& [own, other] : touches_) {
        if (!own || !other || !own->live() || !other->live()) continue;
        ContactListener* listener = own->link_->listener.Get();
        if (!listener || !listener->live()) continue;
        const bool solid = !own->isTrigger && !other->isTrigger;
        Errors::Guard([&] { solid ? listener->OnContact(*other) : listener->OnTrigger(*other); });
    }
    touches_.clear();
}

void PhysicsWorld::BeginContact(b2Contact* contact) {
    Collider& first = ColliderOf(*contact->GetFixtureA());
    Collider& second = ColliderOf(*contact->GetFixtureB());
    if (first.link_->listener) touches_.push_back({first, second});
    if (second.link_->listener) touches_.push_back({second, first});
}

bool PhysicsWorld::ShouldCollide(b2Fixture* first, b2Fixture* second) {
    const Ref<Object>& group = ColliderOf(*first).group;
    return group != ColliderOf(*second).group || !group;
}

// A body takes its joints and fixtures along. Those whose components stay live come back with it.

void PhysicsWorld::SayGoodbye(b2Joint* joint) {
    Joint& owner = *reinterpret_cast<Joint*>(joint->GetUserData().pointer);
    owner.joint_ = nullptr;
    Invite(owner);
}

void PhysicsWorld::SayGoodbye(b2Fixture* fixture) {
    Collider& owner = ColliderOf(*fixture);
    owner.link_->fixture = nullptr;
    Invite(owner);
}

}  // namespace engine
