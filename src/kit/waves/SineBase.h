#pragma once

#include "engine/core/Object.h"
#include "kit/Floor.h"

namespace kit {

/// Runs through a cycle for ever, and hands the wave's value to its subclass each frame. Disabling it holds the phase.
class SineBase : public Component {
public:
    /// Each runs between -1 and 1. The triangle has the sine's turning points; the square starts low.
    enum class Wave { sine, triangle, sawtooth, reverseSawtooth, square };

    Wave wave = Wave::sine;
    /// Seconds for a cycle; 0 holds the phase at 0.
    float period = 4;
    /// For the owner to read: the period is never varied.
    float periodRandom = 0;
    /// Seconds into the cycle at which `Init` starts it, and up to how many more at random.
    float periodOffset = 0;
    float periodOffsetRandom = 0;
    /// Up to this much is added to the magnitude at random.
    float magnitudeRandom = 0;
    /// The last one that was handed on.
    float value = 0;

    float magnitude() const { return _magnitude; }
    /// Draws the random part afresh.
    void SetMagnitude(float magnitude);
    float GetValue() const { return value; }

    /// Starts the cycle again, about the state in which things are now. Waking does this.
    void Init();
    /// Jumps to `x` cycles and shows that.
    void setPase(float x);
    /// Shows the present phase without advancing it.
    void _UpdateFromPhase();
    /// The wave at `x` radians, without the magnitude.
    float WaveFunc(float x) const;

protected:
    void Wake() override { Init(); }
    /// Takes the values about which the subclass swings.
    virtual void AfterInit() = 0;
    virtual void UpdateFromPhase(float waveValue) = 0;

    /// The phase, in radians.
    float i = 0;
    /// The magnitude with its random part.
    float mag = 0;
    // What the wave is added to, and what was last written; a subclass may keep two of each.
    float initialValue = 0;
    float initialValue2 = 0;
    float lastKnownValue = 0;
    float lastKnownValue2 = 0;

private:
    void OnFrame() override;

    float _magnitude = 1;
};

}  // namespace kit
