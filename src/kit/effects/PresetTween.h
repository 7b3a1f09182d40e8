#pragma once

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "kit/Floor.h"

namespace kit {

/// Plays a short ready-made tween on its own object. Disabling it stops the tween where it is.
class PresetTween : public Behaviour<PresetTween> {
public:
    enum class TweenType {
        /// About the scale that the object had at its start.
        PunchScale,
        PunchRotate,
        /// The object's graphic dips to an alpha of 1 - `power`, and comes back.
        FadeInOut,
        /// A ripple: it grows from nothing to 1 + `power`, and ends transparent.
        FadeWave,
        /// Squash and stretch, ending at a scale of 1.
        PlumBounce,
    };

    /// Of the whole tween, in seconds.
    float duration = 0.3f;
    float power = 1;
    TweenType type = TweenType::PunchScale;

    /// Does nothing while the last one is still running.
    void RunTween();

    /// Builds a preset on any object, for those that play one on another. A scale punch starts from `restScale`, and
    /// swings as far as `punchScale` from it at a power of 1. The fades leave an object without a graphic as it is.
    static Tween Make(Object& target, TweenType type, float duration, float power, Vector3 restScale,
                      float punchScale = kPunchScale);

protected:
    void Start() override { _scale = object().localScale(); }

private:
    static constexpr float kPunchScale = 0.1f;

    void OnDisable() override { KillTweens(object()); }

    /// Asked of the tween itself, so that one that was killed never blocks the next.
    bool isTween() const { return tween_.playing(); }

    Vector3 _scale{1};
    Tween tween_;
};

}  // namespace kit
