#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/CanvasGroup.h"
#include "kit/Floor.h"

namespace kit {

/// Fades its object's canvas group in, holds it, and fades it out.
class UIGroupFade : public Behaviour<UIGroupFade> {
public:
    // The seconds of the three phases. One of 0 is left out.
    float fadeIn = 0;
    float fadeWait = 2;
    float fadeOut = 0.5f;
    /// Starts when it wakes.
    bool autoStart = false;
    /// When all phases are done.
    Signal<> onFadeOut;

    bool isFading() const { return isFading_; }
    void SetIsFading(bool fading) { isFading_ = fading; }

    /// Takes new lengths and goes back to the beginning, where it waits unless `autoStart` is given.
    void StartFade(float fadeIn, float fadeWait, float fadeOut, bool autoStart);
    /// Goes on from where it is.
    void StartFade() { isFading_ = true; }
    /// Holds and fades out anew. A fade in that has finished is not repeated.
    void Restart();
    /// Cuts the hold short. A fade in that is running finishes first.
    void FadeOut();

private:
    void Wake() override { StartFade(fadeIn, fadeWait, fadeOut, autoStart); }
    void OnFrame() override;

    void Show(float alpha);

    // The seconds spent in each phase.
    float _fadeIn = 0;
    float _fadeWait = 0;
    float _fadeOut = 0;
    Ref<CanvasGroup> canvasGroup;
    bool isFading_ = false;
};

}  // namespace kit
