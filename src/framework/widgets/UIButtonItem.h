#pragma once

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "framework/Floor.h"

namespace framework {

/// Plays one of five feedback tweens; a scene binds `RunTween` to a button.
class UIButtonItem : public Behaviour<UIButtonItem> {
public:
    enum class TweenType { PunchScale, PunchRotate, FadeInOut, FadeWave, PlumBounce };

    /// The fading types need a graphic on it.
    Ref<Object> trsTarget;
    float duration = 0.3f;
    float power = 1;
    TweenType type = TweenType::PunchScale;

    /// Ignored while the last one runs.
    void RunTween();

private:
    void Start() override { scale_ = object().localScale(); }
    void OnDisable() override;

    Tween MakeFeedback() const;
    Tween Dip() const;
    Tween Wave() const;
    Tween Bounce() const;

    Tween tween_;
    Vector3 scale_{1};
};

}  // namespace framework
