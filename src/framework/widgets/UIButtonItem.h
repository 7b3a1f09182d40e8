#pragma once

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "framework/Floor.h"
#include "kit/effects/PresetTween.h"

namespace framework {

/// Plays one of the five preset tweens on its target, punching the scale harder than a preset does; a scene binds
/// `RunTween` to a button.
class UIButtonItem : public Behaviour<UIButtonItem> {
public:
    using TweenType = kit::PresetTween::TweenType;

    /// The fading types fade its graphic.
    Ref<Object> trsTarget;
    float duration = 0.3f;
    float power = 1;
    TweenType type = TweenType::PunchScale;

    /// Ignored while the last one runs.
    void RunTween();

private:
    void Start() override { scale_ = object().localScale(); }
    void OnDisable() override;

    Tween tween_;
    Vector3 scale_{1};
};

}  // namespace framework
