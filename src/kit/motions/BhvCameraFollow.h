#pragma once

#include "engine/core/Object.h"
#include "kit/Floor.h"

namespace kit {

/// Lets a camera's object trail another, after everything else has moved.
class BhvCameraFollow : public Behaviour<BhvCameraFollow> {
public:
    bool followAtStart = true;
    /// Where it wants to be, from the target. It turns with the target's heading, but not with its pitch or roll.
    Vector3 pinOffset{0};
    /// The pitch (x) and roll (z) that it settles to. The heading is the target's.
    Vector3 defaultRotation{0};
    Ref<Object> followTarget;
    /// Aims straight at the target instead of settling.
    bool isLookAt = false;
    /// The share of the remaining way and turn that it makes in a second.
    float followLerpSpeed = 2;

    void Follow(Ref<Object> target, Vector3 offset);
    /// Also forgets the offset.
    void UnFollow();
    /// Jumps to where it wants to be. Nothing without a target.
    void ForceSetPostion() const;

    /// Aims at the target for `time` seconds.
    void SetLookAtDelay(float time);
    void SetLookAtDefault() { isLookAt = false; }
    /// Follows five times as fast for `time` seconds.
    void SetRotateSpeedUp(float time);
    void SetRotateLerpDefault() { followLerpSpeedPlus = 1; }

private:
    void Start() override;
    void OnLateFrame() override;
    bool OnMessage(const Message& message) override;

    Vector3 DesiredPosition() const;
    void Settle(float share) const;

    float followLerpSpeedPlus = 1;
    bool isFollow = false;
};

}  // namespace kit
