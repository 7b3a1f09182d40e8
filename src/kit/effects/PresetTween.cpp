#include "kit/effects/PresetTween.h"

#include "engine/tween/ObjectTweens.h"
#include "engine/ui/UITweens.h"

namespace kit {
namespace {

// At a power of 1.
constexpr float kPunchScale = 0.1f;
constexpr float kPunchDegrees = 30;
constexpr Vector3 kSquash{0.1f, -0.1f, 0};
constexpr Vector3 kStretch{-0.1f, 0.05f, 0};

constexpr float kBounceStepShare = 0.33f;

}  // namespace

void PresetTween::RunTween() {
    if (!isTween()) tween_ = Play().Id(object());
}

Tween PresetTween::Play() {
    switch (type) {
        case TweenType::PunchRotate:
            return PunchRotation(object(), {0, 0, kPunchDegrees * power}, duration);
        case TweenType::FadeInOut:
            return FadeThrough(Clamp01(1 - power), 1);
        case TweenType::FadeWave:
            object().SetLocalScale(0);
            return FadeThrough(1, 0).Insert(0, Scale(object(), 1 + power, duration));
        case TweenType::PlumBounce:
            return Bounce();
        default:
            object().SetLocalScale(_scale);
            return PunchScale(object(), Vector3(kPunchScale * power), duration);
    }
}

Sequence PresetTween::FadeThrough(float middle, float end) {
    const Sequence sequence(object());
    if (const auto graphic = object().Get<Graphic>()) {
        for (const float alpha : {middle, end}) sequence.Append(Fade(graphic, alpha, duration / 2));
    }
    return sequence;
}

Tween PresetTween::Bounce() {
    const Sequence sequence(object());
    for (const Vector3& change : {kSquash, kStretch, Vector3(0)}) {
        sequence.Append(Scale(object(), 1.0f + change * power, kBounceStepShare * duration));
    }
    return sequence;
}

}  // namespace kit
