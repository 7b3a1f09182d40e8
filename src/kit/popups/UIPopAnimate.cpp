/*
 * Drives a popup from its enter to its end. `Wake` starts the enter directly or by a delayed
 * message, the end of the enter motion may schedule the exit by another, and the end of the exit
 * motion leads to `FinishExit`. `EnterMotion` and `ExitMotion` pick one tween of the content by
 * kind, and its completion carries control onward, while the group's fade runs beside it.
 */
#include "kit/popups/UIPopAnimate.h"

#include "engine/core/Screen.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/UITweens.h"

namespace kit {
namespace {

using Kind = UIPopAnimate::ANIMATE_STATE;
using enum UIPopAnimate::ANIMATE_STATE;

constexpr const char* kEnterCall = "OnPlayAnimationIn";
constexpr const char* kExitCall = "OnPlayAnimationOut";
constexpr float kSpreadPerStrength = 5;
constexpr float kDestroyDelay = 0.1f;

bool Turns(Kind kind) {
    // This and `Slides` compare enum positions, so the kinds of a family must stay together.
    return kind >= ROTATE_X && kind <= ROTATE_Z;
}

bool Slides(Kind kind) {
    return kind >= MOVE_UP && kind <= MOVE_LEFT;
}

float AwayScale(Kind kind, float strength) {
    if (kind == SCALE) return 1 - strength;
    // Strength 0.3 gives 0.7 for `SCALE` and 2.5 for `SPREAD`. The other kinds stay at 1.
    return kind == SPREAD ? 1 + kSpreadPerStrength * strength : 1;
}

Vector3 AwayAngles(Kind kind, float strength) {
    // The comparisons act as 0 or 1 and leave one axis. Strength 0.3 gives -72 degrees, 0.5 gives
    // no turn, and 1 gives 180.
    return Vector3(kind == ROTATE_X, kind == ROTATE_Y, kind == ROTATE_Z) * ((strength - 0.5f) * 360);
}

Vector3 Travel(Kind kind, float strength) {
    const Vector2 direction((kind == MOVE_RIGHT) - (kind == MOVE_LEFT), (kind == MOVE_UP) - (kind == MOVE_DOWN));
    // On a screen 1000 wide, `MOVE_RIGHT` at strength 0.3 travels 300 to the right.
    return {direction * Screen::size() * strength, 0};
}

/// Only the kind's own axis moves.
Tween Slide(const Ref<Object>& content, Kind kind, Vector3 to, float seconds) {
    const bool vertical = kind == MOVE_UP || kind == MOVE_DOWN;
    return vertical ? MoveLocalY(content, to.y, seconds) : MoveLocalX(content, to.x, seconds);
}

}  // namespace

void UIPopAnimate::Wake() {
    canvasGroup = object().GetOrAdd<CanvasGroup>();
    if (!isAutoStartAnimate) return;
    if (delayEndTime <= 0) return OnPlayAnimationIn();
    // Keeps the popup out of sight until the delayed enter sets the alpha again.
    canvasGroup->SetAlpha(0);
    CallAfter(delayStartTime, kEnterCall);
}

bool UIPopAnimate::OnMessage(const Message& message) {
    return message.Deliver(kEnterCall, this, &UIPopAnimate::OnPlayAnimationIn) ||
           message.Deliver(kExitCall, this, &UIPopAnimate::OnPlayAnimationOut);
}

void UIPopAnimate::PopEnd(std::function<void()> action) {
    callbackAction = std::move(action);
    OnPlayAnimationOut();
}

void UIPopAnimate::OnPlayAnimationIn() {
    if (darkImage) FadeInBackdrop();
    if (canvasGroup) {
        canvasGroup->SetAlpha(isFadeInContent ? 0 : 1);
        if (isFadeInContent) Fade(canvasGroup, 1, speedPopIn).Id(object());
    }
    const Tween motion = EnterMotion().Ease(easePopIn).Id(object()).OwnedBy(this);
    // The wait begins when the motion completes, so `delayEndTime` does not include `speedPopIn`.
    if (isAutoEndAnimate) motion.OnComplete([this] { CallAfter(delayEndTime, kExitCall); });
}

void UIPopAnimate::FadeInBackdrop() {
    // Halfway through an earlier fade the alpha is not the image's own, and would be lost for good.
    backdropFade_.Complete();
    const float alpha = darkImage->alpha();
    // The image's alpha was read first because this overwrites it: one of 0.6 drops to 0 and fades
    // back to 0.6.
    darkImage->SetAlpha(0);
    backdropFade_ = Fade(darkImage, alpha, speedPopIn);
}

Tween UIPopAnimate::EnterMotion() {
    if (Turns(animatePopIn)) {
        const Vector3 angles = AwayAngles(animatePopIn, easeValuePopIn);
        content->SetLocalEulerAngles(angles);
        return RotateLocal(content, angles, Vector3(0), speedPopIn);
    }
    if (Slides(animatePopIn)) {
        // The content starts back along its way: resting at 0 with a travel of 300 to the right,
        // it starts at -300.
        content->SetLocalPosition(content->localPosition() - Travel(animatePopIn, easeValuePopIn));
        return Slide(content, animatePopIn, Vector3(0), speedPopIn);
    }
    // `NONE` and `FADE` arrive here too and tween from 1 to 1. Nothing is seen to move, but the
    // completion is still needed for the automatic exit, so `content` must be set for them as
    // well.
    content->SetLocalScale(AwayScale(animatePopIn, easeValuePopIn));
    return Scale(content, 1, speedPopIn);
}

void UIPopAnimate::OnPlayAnimationOut() {
    if (canvasGroup) Fade(canvasGroup, 0, speedPopOut).Id(object());
    const Tween motion = ExitMotion().Id(object()).OwnedBy(this).OnComplete([this] { FinishExit(); });
    if (animatePopOut >= SPREAD && animatePopOut <= MOVE_LEFT) motion.Ease(easePopOut);
}

Tween UIPopAnimate::ExitMotion() {
    if (Turns(animatePopOut)) return RotateLocal(content, AwayAngles(animatePopOut, easeValuePopOut), speedPopOut);
    if (Slides(animatePopOut)) {
        const Vector3 to = content->localPosition() + Travel(animatePopOut, easeValuePopOut);
        return Slide(content, animatePopOut, to, speedPopOut);
    }
    return Scale(content, AwayScale(animatePopOut, easeValuePopOut), speedPopOut);
}

void UIPopAnimate::FinishExit() {
    if (isFadeOutDisable) {
        object().SetActive(false);
    } else if (isFadeOutDestroy) {
        object().DestroyAfter(kDestroyDelay);
    } else {
        return;
    }
    // A copy is run, since the action may well close this popup again with another.
    const auto action = isFadeOutDisable ? *callbackAction : std::exchange(*callbackAction, nullptr);
    // When the popup is to be destroyed the stored action has been taken out, so another exit that
    // ends within the destroy delay does not run it twice.
    if (action) action();
}

}  // namespace kit
