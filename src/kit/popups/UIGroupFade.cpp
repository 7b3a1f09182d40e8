/*
 * Plays the phases from three counters of spent time: `OnFrame` gives the frame to the first
 * unfinished phase and, after the last, hides the group and raises the signal. The other calls
 * steer it by resetting or filling counters.
 */
#include "kit/popups/UIGroupFade.h"

#include "engine/core/Clock.h"

namespace kit {
namespace {

/// Gives this frame's time to a phase, unless that is over.
bool Spend(float& spent, float length) {
    if (length == 0 || spent > length) return false;
    spent += Clock::delta();
    return true;
}

}  // namespace

void UIGroupFade::StartFade(float fadeIn, float fadeWait, float fadeOut, bool autoStart) {
    this->fadeIn = fadeIn;
    this->fadeWait = fadeWait;
    this->fadeOut = fadeOut;
    _fadeIn = _fadeWait = _fadeOut = 0;
    Show(fadeIn == 0 ? 1 : 0);
    isFading_ = autoStart;
}

void UIGroupFade::Restart() {
    isFading_ = true;
    _fadeWait = _fadeOut = 0;
}

void UIGroupFade::FadeOut() {
    Restart();
    // A full counter is not yet over its length, so the hold may still take one frame.
    _fadeWait = fadeWait;
}

void UIGroupFade::OnFrame() {
    if (!isFading_) return;
    if (Spend(_fadeIn, fadeIn)) return Show(glm::smoothstep(0.0f, fadeIn, _fadeIn));
    if (Spend(_fadeWait, fadeWait)) return Show(1);
    if (Spend(_fadeOut, fadeOut)) return Show(1 - glm::smoothstep(0.0f, fadeOut, _fadeOut));
    // Cleared before the signal, so that a listener can start it again.
    isFading_ = false;
    Show(0);
    onFadeOut();
}

void UIGroupFade::Show(float alpha) {
    if (!canvasGroup) canvasGroup = object().GetOrAdd<CanvasGroup>();
    canvasGroup->SetAlpha(alpha);
}

}  // namespace kit
