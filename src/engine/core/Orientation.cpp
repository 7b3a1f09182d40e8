/*
 * Builds rotations from directions and applies them to objects in world space. A zero direction
 * yields no turn, or leaves the object's rotation untouched.
 */
#include "engine/core/Orientation.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Object.h"

namespace engine {
namespace {

const Quaternion kNoTurn{1, 0, 0, 0};

bool IsDirection(Vector3 vector) {
    return Normalized(vector) != Vector3(0);
}

}  // namespace

Quaternion TurnAbout(Vector3 axis, float degrees) {
    return IsDirection(axis) ? glm::angleAxis(degrees * kDegreesToRadians, glm::normalize(axis)) : kNoTurn;
}

Quaternion TurnBetween(Vector3 from, Vector3 to, Vector3 halfTurnAxis, float t) {
    if (!IsDirection(from) || !IsDirection(to)) return kNoTurn;
    from = glm::normalize(from);
    to = glm::normalize(to);
    const Vector3 axis = glm::cross(from, to);
    const float degrees = std::atan2(glm::length(axis), glm::dot(from, to)) * kRadiansToDegrees;
    // The cross product is zero for equal and for opposite directions alike. Equal ones measure 0
    // degrees, so the substitute axis has no effect; opposite ones measure 180 and turn about
    // `halfTurnAxis`.
    return TurnAbout(IsDirection(axis) ? axis : halfTurnAxis, degrees * Clamp01(t));
}

Quaternion Facing(Vector3 direction) {
    if (!IsDirection(direction)) return kNoTurn;
    const float level = std::hypot(direction.x, direction.z);
    // Straight up or down has no heading, so yaw is 0: (0, 1, 0) gives a pitch of -90 degrees.
    const float yaw = level > 0 ? std::atan2(direction.x, direction.z) : 0;
    return FromEuler(Vector3(std::atan2(-direction.y, level), yaw, 0) * kRadiansToDegrees);
}

Vector3 ForwardOf(const Object& object) {
    return object.rotation() * kForwardAxis;
}

Vector3 UpOf(const Object& object) {
    return object.rotation() * kUpAxis;
}

void PointForward(Object& object, Vector3 direction) {
    if (IsDirection(direction)) object.SetRotation(Facing(direction));
}

// Straight down becomes a half turn about the forward axis, which therefore keeps its direction.
void PointUp(Object& object, Vector3 direction) {
    if (IsDirection(direction)) object.SetRotation(TurnBetween(kUpAxis, direction, kForwardAxis));
}

void TurnToFace(Object& object, Vector3 point) {
    PointForward(object, point - object.position());
}

}  // namespace engine
