#pragma once

#include "engine/core/Math.h"

// Rotations that are given by directions. A direction may have any length; one of zero turns nothing.
namespace engine {

class Object;

inline const Vector3 kRightAxis{1, 0, 0};
inline const Vector3 kUpAxis{0, 1, 0};
inline const Vector3 kForwardAxis{0, 0, 1};

Quaternion TurnAbout(Vector3 axis, float degrees);
/// The share `t`, clamped, of the shortest turn between two directions. Opposite ones turn about `halfTurnAxis`.
Quaternion TurnBetween(Vector3 from, Vector3 to, Vector3 halfTurnAxis, float t = 1);
/// Points the forward axis along `direction`, without any roll.
Quaternion Facing(Vector3 direction);

// An object's axes in the world.
Vector3 ForwardOf(const Object& object);
Vector3 UpOf(const Object& object);
void PointForward(Object& object, Vector3 direction);
/// A direction in the x-y plane leaves the object facing the viewer.
void PointUp(Object& object, Vector3 direction);
/// Points its forward axis at a place in the world.
void TurnToFace(Object& object, Vector3 point);

}  // namespace engine
