#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "kit/Floor.h"

namespace kit {

/// The enter and exit animation of a popup: its group fades while its content scales, turns or slides.
/// By default it enters when it wakes, leaves by itself and is destroyed, as a toast does; a window switches that off.
/// An enter or an exit stops nothing that is already running.
class UIPopAnimate : public Behaviour<UIPopAnimate> {
public:
    /// A move is named after the way that the content travels, entering and leaving alike.
    enum class ANIMATE_STATE {
        NONE,
        FADE,
        SCALE,
        SPREAD,
        ROTATE_X,
        ROTATE_Y,
        ROTATE_Z,
        MOVE_UP,
        MOVE_DOWN,
        MOVE_RIGHT,
        MOVE_LEFT,
    };

    /// An optional backdrop, which the enter fades in to its own alpha.
    Ref<Image> darkImage;
    /// When off, the enter leaves the group opaque, so that nothing beneath the content shows through it while it
    /// comes; the backdrop still fades in.
    bool isFadeInContent = true;
    /// The panel that moves. It rests at scale 1, unturned, and at 0 on the axis that it slides along.
    Ref<Object> content;
    /// The object's own group, taken or added at wake.
    Ref<CanvasGroup> canvasGroup;

    // The "speeds" are durations in seconds. The "ease values" are the strength of the motion, from 0 to 1.
    bool isAutoStartAnimate = true;
    float delayStartTime = 0;
    ANIMATE_STATE animatePopIn = ANIMATE_STATE::SCALE;
    Ease easePopIn = Ease::InOutBack;
    float speedPopIn = 0.5f;
    float easeValuePopIn = 0.3f;

    bool isAutoEndAnimate = true;
    /// From the end of the enter to the automatic exit. At 0 or less, the automatic enter does not wait either.
    float delayEndTime = 0.5f;
    ANIMATE_STATE animatePopOut = ANIMATE_STATE::SCALE;
    /// The kinds up to `SCALE` leave with the default ease instead.
    Ease easePopOut = Ease::InOutBack;
    float speedPopOut = 0.5f;
    float easeValuePopOut = 0.3f;

    // What the exit ends with; disabling wins. With neither, the popup stays, transparent, and no action runs.
    bool isFadeOutDestroy = true;
    bool isFadeOutDisable = false;

    void PopStart() { OnPlayAnimationIn(); }
    /// A popup that is disabled at the end remembers its last action, and runs it at this exit too.
    void PopEnd() { OnPlayAnimationOut(); }
    /// `action` replaces the remembered one, and runs when the exit has ended.
    void PopEnd(std::function<void()> action);

    void OnPlayAnimationIn();
    void OnPlayAnimationOut();

private:
    void Wake() override;
    void OnDestroy() override { KillTweens(object()); }
    bool OnMessage(const Message& message) override;

    void FadeInBackdrop();
    Tween EnterMotion();
    Tween ExitMotion();
    void FinishExit();

    Transient<std::function<void()>> callbackAction;
    Tween backdropFade_;
};

}  // namespace kit
