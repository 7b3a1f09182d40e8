#pragma once

#include "engine/core/Object.h"
#include "kit/Floor.h"

namespace kit {

/// Spins its object, on top of whatever else turns it.
class BhvRotate : public Behaviour<BhvRotate> {
public:
    enum class Space { World, Self };

    /// Whose axes it turns about.
    Space space = Space::Self;
    /// Degrees a second about each axis.
    Vector3 angle{0};

private:
    void OnFrame() override;
};

/// Spins its object about the world's vertical, and undoes whatever else turns it.
class BhvRotateAlone : public Behaviour<BhvRotateAlone> {
public:
    /// In the world; written to the object each frame.
    Vector3 angles{0};
    float speed = 60;

    /// Goes on from the object's present rotation. Enabling does this.
    void SyncAngles() { angles = object().eulerAngles(); }

private:
    void OnEnable() override { SyncAngles(); }
    void OnFrame() override;
};

/// Carries its object around another, always with the same side towards it. It rests without a pivot or an axis.
class BhvRotateAround : public Behaviour<BhvRotateAround> {
public:
    Ref<Object> pivot;
    /// In the world.
    Vector3 rotateAxis{0};
    /// Degrees a second.
    float speed = 0;

private:
    void OnFrame() override;
};

}  // namespace kit
