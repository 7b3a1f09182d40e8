/*
 * Casts rays against the shapes that are enabled at the moment. `RayCast` asks each collider in
 * one shared list for its `Hit`, which takes the ray into the shape's own space, has the
 * subclass's `Enter` find the entry there, and gives point and normal in the world. Distances need
 * no way back, since `Enter` counts them in lengths of the transformed direction.
 */
#include "engine/physics/Collider3D.h"

#include <limits>

#include "engine/core/Lasting.h"
#include "engine/physics/RigidBody.h"

namespace engine {
namespace {

std::vector<Collider3D*>& LiveColliders() {
    return Lasting<std::vector<Collider3D*>>();
}

/// Where `point` lies on the face of a box that looks along `axis`.
Vector2 AcrossFace(Vector3 point, Vector3 half, int axis) {
    const auto share = [&](int along) { return InverseLerp(-half[along], half[along], point[along]); };
    return {share(axis == 0 ? 2 : 0), share(axis == 1 ? 2 : 1)};
}

}  // namespace

Ref<Object> RayHit3D::target() const {
    if (!collider) return {};
    const auto body = collider->object().GetAbove<RigidBody>();
    return body ? body->object() : collider->object();
}

void Collider3D::OnEnable() {
    LiveColliders().push_back(this);
}

void Collider3D::OnDisable() {
    // The list holds bare pointers, so a collider must leave it before it is gone.
    std::erase(LiveColliders(), this);
}

std::optional<RayHit3D> Collider3D::RayCast(const Ray& ray) {
    std::optional<RayHit3D> nearest;
    for (Collider3D* collider : LiveColliders()) {
        const auto hit = collider->Hit(ray);
        if (hit && (!nearest || hit->distance < nearest->distance)) nearest = hit;
    }
    return nearest;
}

std::optional<RayHit3D> Collider3D::Hit(const Ray& ray) {
    // A space that is scaled to nothing has no way back, and every point would seem to lie in the shape.
    const Affine& out = object().toWorld();
    if (glm::dot(glm::cross(out.x, out.y), out.z) == 0) return std::nullopt;

    const Affine& in = object().fromWorld();
    // The direction is not normalized again. At scale 2, a ray from z = -5 along +z starts at -2.5
    // with step 0.5 and enters a box of size 1 at (2.5 - 0.5) / 0.5 = 4, which is the world
    // distance.
    const auto entry = Enter(in.Point(ray.origin) - center, in.Vector(ray.direction));
    if (!entry) return std::nullopt;
    // By the inverse's transpose, a normal stays upright on a shape that is scaled unevenly.
    const Vector3 normal{glm::dot(in.x, entry->normal), glm::dot(in.y, entry->normal), glm::dot(in.z, entry->normal)};
    return RayHit3D{ray.origin + ray.direction * entry->distance, glm::normalize(normal), entry->distance,
                    entry->textureCoord, this};
}

std::optional<Collider3D::Entry> BoxCollider3D::Enter(Vector3 origin, Vector3 step) const {
    // The ray is in the box while it is between the two faces of every axis.
    const Vector3 half = glm::abs(size) / 2.0f;
    float enters = 0;
    float leaves = std::numeric_limits<float>::infinity();
    std::optional<int> face;
    for (int axis = 0; axis < Vector3::length(); ++axis) {
        // A ray parallel to these two faces lies between them for its whole length or not at all,
        // and the division below would fail.
        if (step[axis] == 0) {
            if (std::abs(origin[axis]) > half[axis]) return std::nullopt;
            continue;
        }
        // With origin -2, step 1 and half 0.5 the middle is 2 and the reach 0.5, so this axis
        // holds the ray from 1.5 to 2.5.
        const float middle = -origin[axis] / step[axis];
        const float reach = half[axis] / std::abs(step[axis]);
        leaves = std::min(leaves, middle + reach);
        // Entries before the start do not count, so a ray that begins inside sets no face and
        // misses.
        if (middle - reach >= enters) {
            enters = middle - reach;
            face = axis;
        }
    }
    if (!face || enters > leaves) return std::nullopt;

    Entry entry{.distance = enters, .textureCoord = AcrossFace(origin + step * enters, half, *face)};
    entry.normal[*face] = -glm::sign(step[*face]);
    return entry;
}

std::optional<Collider3D::Entry> SphereCollider3D::Enter(Vector3 origin, Vector3 step) const {
    const float stepSquared = glm::dot(step, step);
    if (radius <= 0 || stepSquared == 0) return std::nullopt;
    const float toNearest = -glm::dot(origin, step) / stepSquared;
    const Vector3 nearest = origin + step * toNearest;
    const float halfChordSquared = radius * radius - glm::dot(nearest, nearest);
    if (halfChordSquared < 0) return std::nullopt;
    // The half chord is a length, and the division turns it into steps. With radius 0.5, origin z
    // = -2 and step 1 the entry is 2 - 0.5 = 1.5.
    const float distance = toNearest - std::sqrt(halfChordSquared / stepSquared);
    if (distance < 0) return std::nullopt;

    const Vector3 normal = (origin + step * distance) / radius;
    // The side towards -z gets 0.5 across, and the seam lies at +z. Rounding can push `normal.y`
    // just past 1, where `asin` has no value, hence the clamp.
    const Vector2 turns{std::atan2(normal.x, -normal.z) / (2 * kPi),
                        std::asin(std::clamp(normal.y, -1.0f, 1.0f)) / kPi};
    return Entry{distance, normal, turns + 0.5f};
}

}  // namespace engine
