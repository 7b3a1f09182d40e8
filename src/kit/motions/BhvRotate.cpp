/*
 * Turns objects in steps scaled by frame time: by adding to the present rotation, by overwriting
 * it from stored angles, or by orbiting a pivot.
 */
#include "kit/motions/BhvRotate.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Clock.h"
#include "engine/core/Orientation.h"

namespace kit {

void BhvRotate::OnFrame() {
    const Quaternion turn = FromEuler(angle * Clock::delta());
    if (space == Space::Self) {
        // The order picks the axes: a turn on the right is about the object's own, one on the left
        // about the world's.
        object().SetLocalRotation(object().localRotation() * turn);
    } else {
        object().SetRotation(turn * object().rotation());
    }
}

void BhvRotateAlone::OnFrame() {
    angles.y += speed * Clock::delta();
    object().SetEulerAngles(angles);
}

void BhvRotateAround::OnFrame() {
    if (!pivot) return;
    const Quaternion turn = TurnAbout(rotateAxis, speed * Clock::delta());
    const Vector3 center = pivot->position();
    // The arm from the pivot and the object's rotation take the same turn, which keeps one side
    // facing the pivot.
    object().SetPosition(center + turn * (object().position() - center));
    object().SetRotation(turn * object().rotation());
}

}  // namespace kit
