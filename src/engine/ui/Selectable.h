#pragma once

#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"

namespace engine {

/// The base of controls. It is hit through the graphics on and below its object, which give way to a press and spring
/// back. That happens in drawing alone: the object's scale stays free for tweens, and the area that is hit stays whole.
class Selectable : public Widget, public PressHandler, public HoverHandler, public SelectHandler {
public:
    /// How small it is drawn while held; 1 for no answer. A control as wide as the screen never shrinks.
    float pressedScale = 0.92f;
    /// How it is drawn while its own `interactable` is off.
    float disabledOpacity = 0.6f;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    /// It is live and interactable, and so are the groups above it.
    bool Usable() const;

    /// The scale at which it is drawn now.
    float pressZoom() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

protected:
    void OnDisable() override { press_ = Press{}; }

private:
    struct Press {
        bool held = false;
        /// The spring swings from one scale to another, from a moment of the unscaled clock on.
        float from = 1, to = 1;
        double since = 0;
    };

    void SpringTo(float scale);

    bool interactable_ = true;
    Transient<Press> press_;
};

}  // namespace engine
