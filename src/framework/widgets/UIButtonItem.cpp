#include "framework/widgets/UIButtonItem.h"

#include "engine/tween/ObjectTweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UITweens.h"

namespace framework {
namespace {

// Each at a power of 1.
constexpr float kScalePunch = 0.3f;
constexpr float kPunchDegrees = 30;
const Vector3 kSquash{0.1f, -0.1f, 0};
const Vector3 kStretch{-0.1f, 0.05f, 0};

constexpr float kBounceStepShare = 0.33f;

}  // namespace

void UIButtonItem::RunTween() {
    if (trsTarget && !tween_.playing()) tween_ = MakeFeedback().Id(trsTarget);
}

void UIButtonItem::OnDisable() {
    // The feedback runs to its end, or the button would come back half squashed.
    if (!tween_.playing() || trsTarget != Ref(object())) KillTweens(object());
}

Tween UIButtonItem::MakeFeedback() const {
    switch (type) {
        case TweenType::PunchScale:
            trsTarget->SetLocalScale(scale_);
            return PunchScale(trsTarget, Vector3(kScalePunch * power), duration);
        case TweenType::PunchRotate:
            return PunchRotation(trsTarget, {0, 0, kPunchDegrees * power}, duration);
        case TweenType::FadeInOut:
            return Dip();
        case TweenType::FadeWave:
            return Wave();
        case TweenType::PlumBounce:
            return Bounce();
    }
    return {};
}

Tween UIButtonItem::Dip() const {
    Graphic& graphic = *trsTarget->Get<Graphic>();
    return Sequence().Append(Fade(graphic, Clamp01(1 - power), duration / 2)).Append(Fade(graphic, 1, duration / 2));
}

Tween UIButtonItem::Wave() const {
    Graphic& graphic = *trsTarget->Get<Graphic>();
    trsTarget->SetLocalScale(0);
    return Sequence()
        .Append(Fade(graphic, 1, duration / 2))
        .Append(Fade(graphic, 0, duration / 2))
        .Insert(0, Scale(trsTarget, 1 + power, duration));
}

Tween UIButtonItem::Bounce() const {
    const Sequence bounce;
    for (const Vector3& change : {kSquash, kStretch, Vector3(0)}) {
        bounce.Append(Scale(trsTarget, 1.0f + change * power, duration * kBounceStepShare));
    }
    return bounce;
}

}  // namespace framework
