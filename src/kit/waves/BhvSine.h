#pragma once

#include "kit/waves/SineBase.h"

namespace kit {

/// Swings one channel of its object's local place. If something else moves or turns the object, it swings on about the
/// new place; a scale is always written over.
class BhvSine : public Behaviour<BhvSine, SineBase> {
public:
    /// `scale` is the same on all axes. `eulerX` stays within -90 to 90. `value` moves nothing.
    enum class Movement { horizontal, vertical, depth, scale, scaleX, scaleY, scaleZ, eulerX, eulerY, eulerZ, value };

    Movement movement = Movement::horizontal;

    /// Swings about that channel's present value from now on.
    void SetMovement(Movement m);

private:
    void AfterInit() override;
    void UpdateFromPhase(float waveValue) override;
};

/// Sways its object by the wave's degrees, about an axis of its parent.
class BhvSineRotate : public Behaviour<BhvSineRotate, SineBase> {
public:
    enum class Axis { X, Y, Z };

    Axis rotateAxis = Axis::Z;

    /// Sways about the present rotation from now on.
    void ResetState() { _saveRotation = object().localRotation(); }

private:
    void AfterInit() override { ResetState(); }
    void UpdateFromPhase(float waveValue) override;

    Quaternion _saveRotation{1, 0, 0, 0};
};

/// Lets a wave run through its object's children, by giving each a `BhvSine`.
class BhvSineGroup : public Behaviour<BhvSineGroup> {
public:
    float period = 4;
    float periodOffset = 0;
    /// The seconds by which a child is further into the cycle than the one before it.
    float intervalTime = 0;
    float magnitude = 1;
    SineBase::Wave wave = SineBase::Wave::sine;
    BhvSine::Movement movement = BhvSine::Movement::vertical;

    /// Hands the settings to the children that are there now, and restarts their cycles. Waking does this.
    void Init();

private:
    void Wake() override { Init(); }
};

}  // namespace kit
