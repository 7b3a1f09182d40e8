/*
 * Advances the shared world by the frame's time unless it is held, and finds the nearest collider
 * along a ray. `UpToDate` runs before the cast, so that the ray meets moved objects and newly
 * enabled colliders where they are now.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Clock.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

class NearestHit : public b2RayCastCallback {
public:
    NearestHit(LayerMask layers, float length) : layers_(layers), length_(length) {}

    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        constexpr float kPassThrough = -1;
        Collider& collider = ColliderOf(*fixture);
        if (!layers_.Has(collider.object().layer)) return kPassThrough;
        hit = RayHit2D{FromLibrary(point), FromLibrary(normal), fraction * length_, collider};
        // Cuts the ray off at this hit, so that a later report is a nearer one and may replace it.
        return fraction;
    }

    std::optional<RayHit2D> hit;

private:
    LayerMask layers_;
    float length_;
};

}  // namespace

void Physics::Step() {
    if (!held) PhysicsWorld::Get().Advance(Clock::delta());
}

std::optional<RayHit2D> Physics::RayCast(Vector2 origin, Vector2 direction, float length, LayerMask layers) {
    const Vector2 end = origin + Normalized(direction) * length;
    // Box2D cannot cast a ray of no length.
    if (end == origin) return std::nullopt;
    NearestHit nearest(layers, length);
    PhysicsWorld::Get().UpToDate().RayCast(&nearest, ToLibrary(origin), ToLibrary(end));
    return nearest.hit;
}

}  // namespace engine
