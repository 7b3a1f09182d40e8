#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/tween/Path.h"
#include "engine/tween/Tween.h"

namespace engine {

// Tweens of an object's place. The object is their target, and must exist. They work in the world unless named Local.

Tween Move(Ref<Object> object, Vector3 to, float seconds);
Tween MoveY(Ref<Object> object, float to, float seconds);
Tween MoveLocal(Ref<Object> object, Vector3 to, float seconds);
Tween MoveLocalX(Ref<Object> object, float to, float seconds);
Tween MoveLocalY(Ref<Object> object, float to, float seconds);

/// Of the local scale.
Tween Scale(Ref<Object> object, Vector3 to, float seconds);
Tween Scale(Ref<Object> object, float to, float seconds);

/// Runs through the full angles from the present ones (each in 0..360), never the short way round.
Tween RotateLocal(Ref<Object> object, Vector3 toDegrees, float seconds);
Tween RotateLocal(Ref<Object> object, Vector3 fromDegrees, Vector3 toDegrees, float seconds);

/// How a punch swings about the start value before it comes back to it.
struct Swing {
    /// Swings a second.
    int vibrato = 10;
    /// How far it goes to the opposite side: 0 not at all, 1 fully.
    float elasticity = 1;
};
Tween PunchScale(Ref<Object> object, Vector3 punch, float seconds, Swing swing = {});
Tween PunchRotation(Ref<Object> object, Vector3 degrees, float seconds, Swing swing = {});

/// Moves to `to` in `jumps` arcs, each `height` above the straight line.
Tween Jump(Ref<Object> object, Vector3 to, float height, int jumps, float seconds);

/// Moves from where the object is through `points`. `resolution` is that of `Path`.
Tween MoveAlong(Ref<Object> object, std::vector<Vector3> points, float seconds, PathType type = PathType::Linear,
                int resolution = 10);
Tween MoveLocalAlong(Ref<Object> object, std::vector<Vector3> points, float seconds, PathType type = PathType::Linear,
                     int resolution = 10);

}  // namespace engine
