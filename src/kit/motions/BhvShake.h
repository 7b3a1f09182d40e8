#pragma once

#include "engine/core/Object.h"
#include "kit/Floor.h"

namespace kit {

/// Throws its object about its local position at random for a while, and then puts it back.
class BhvShake : public Behaviour<BhvShake> {
public:
    /// Each throw starts from the last, and the object stays where the time runs out.
    bool moveingMode = false;
    /// The strength fades, which may end the shake early.
    bool decayMode = false;
    /// The share of the strength that fades in a sixtieth of a second.
    float damping = 0.01f;
    float shakeTime = 0.5f;
    /// The farthest throw along each axis.
    Vector3 intensity{0.05f};

    void OnEventShake() { Shake(shakeTime, 1); }
    /// For `shakeTime`, unless `time` is above 0. During a shake it starts the time again and keeps the rest position.
    void Shake(float time, float intensityScale);

private:
    void Wake() override;
    void OnFrame() override;
    /// False when no strength is left.
    bool Decay();

    Vector3 _intensity{0.05f};
    Vector3 _originPos{0};
    bool isShaking = false;
    float _timer = 0.5f;
};

}  // namespace kit
