#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "kit/Floor.h"

namespace kit {

/// A panel that unfolds and folds with each click. The scene lays it out open; it closes when it wakes.
class UIDropList : public Behaviour<UIDropList> {
public:
    using DisplayChangeEvent = Signal<bool>;

    Ref<RectTransform> contentArea;
    /// Optional.
    Ref<Button> m_Button;
    /// When a movement begins, with the state before it: true when the panel is about to close.
    DisplayChangeEvent onChangeDisplay;
    /// The height when closed.
    float minSize = 128;

    /// It changes when a movement ends.
    bool isShow() const { return isShow_; }
    /// Moves nothing.
    void SetIsShow(bool show) { isShow_ = show; }

    /// Does nothing while the panel moves.
    void OnClick();

private:
    void Wake() override;
    void OnDestroy() override { KillTweens(object()); }

    bool isMoving() const { return movement_.playing(); }

    Vector2 _dropListSize{0};
    Tween movement_;
    bool isShow_ = false;
};

}  // namespace kit
