#pragma once

#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "kit/Floor.h"

namespace kit {

/// Moves its object straight to a point or another object in the world, gathering speed.
class BhvMoveTo : public Behaviour<BhvMoveTo> {
public:
    /// If it is destroyed on the way, the move ends where it was last seen.
    Ref<Object> targetObject;
    bool activeAtStart = false;
    float speed = 1;
    float speedMax = 1;
    float acceleration = 0;
    bool isRotateToTarget = true;
    /// Goes on after arriving, and raises `onFinishEvents` in every frame in which it is there.
    bool followForever = false;
    Signal<> onFinishEvents;

    void setSpeed(float newSpeed, float newSpeedMax, float accel);
    void MoveToObject(Ref<Object> target);
    void MoveTo(Vector3 position);
    void Stop() { _isRunning = false; }
    /// Takes note of where `targetObject` is.
    void UpdateTarget();
    void OnComplete() const { onFinishEvents(); }

private:
    /// Nearer than this, it has arrived.
    static constexpr float closeLimitRange = 0.1f;

    void Start() override;
    void OnFrame() override;
    void Advance(float step) const;

    Vector3 targetPos{0};
    bool _isRunning = false;
};

}  // namespace kit
