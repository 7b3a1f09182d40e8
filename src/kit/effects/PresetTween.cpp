/*
 * Make picks a preset and builds its tween, with helpers for the multi-step ones. RunTween plays
 * it on this object and tags it with the same object that OnDisable passes to KillTweens.
 */
#include "kit/effects/PresetTween.h"

#include "engine/tween/ObjectTweens.h"
#include "engine/ui/UITweens.h"

namespace kit {
namespace {

// At a power of 1.
constexpr float kPunchDegrees = 30;
constexpr Vector3 kSquash{0.1f, -0.1f, 0};
constexpr Vector3 kStretch{-0.1f, 0.05f, 0};

constexpr float kBounceStepShare = 0.33f;

// Each step takes half the duration; an object without a graphic gets an empty sequence.
Sequence FadeThrough(Object& target, float duration, float middle, float end) {
    const Sequence sequence(target);
    if (const auto graphic = target.Get<Graphic>()) {
        for (const float alpha : {middle, end}) sequence.Append(Fade(graphic, alpha, duration / 2));
    }
    return sequence;
}

Tween Bounce(Object& target, float duration, float power) {
    const Sequence sequence(target);
    // At a power of 1 the scales are (1.1, 0.9, 1), (0.9, 1.05, 1) and (1, 1, 1), each taking
    // about a third of the duration.
    for (const Vector3& change : {kSquash, kStretch, Vector3(0)}) {
        sequence.Append(Scale(target, 1.0f + change * power, kBounceStepShare * duration));
    }
    return sequence;
}

}  // namespace

void PresetTween::RunTween() {
    if (!isTween()) tween_ = Make(object(), type, duration, power, _scale).Id(object());
}

Tween PresetTween::Make(Object& target, TweenType type, float duration, float power, Vector3 restScale,
                        float punchScale) {
    switch (type) {
        case TweenType::PunchRotate:
            return PunchRotation(target, {0, 0, kPunchDegrees * power}, duration);
        case TweenType::FadeInOut:
            return FadeThrough(target, duration, Clamp01(1 - power), 1);
        case TweenType::FadeWave:
            target.SetLocalScale(0);
            // Inserted at 0 so that the growth runs alongside both fades, not after them.
            return FadeThrough(target, duration, 1, 0).Insert(0, Scale(target, 1 + power, duration));
        case TweenType::PlumBounce:
            return Bounce(target, duration, power);
        default:
            // Undoes what a punch stopped midway left behind, which the next would otherwise take
            // as its base.
            target.SetLocalScale(restScale);
            return PunchScale(target, Vector3(punchScale * power), duration);
    }
}

}  // namespace kit
