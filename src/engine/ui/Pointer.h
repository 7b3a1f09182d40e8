#pragma once

#include "engine/input/Input.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

/// Turns touches and the mouse into the events of "PointerEvents.h". A handler may hide or destroy anything.
class Pointer {
public:
    /// Pixels that a press must travel to become a drag.
    static constexpr float kDragThreshold = 20;

    static void Step();

    /// Whether that finger, or the mouse, is on a graphic that stops it.
    static bool IsOverUI(int fingerId = Input::kMouse);
    /// A release of this frame fell on such a graphic, which its click may have taken away since.
    static bool releasedOnUI();
    /// Whether a press on `object`'s centre would reach it: the topmost graphic there is its own, one below it, or one
    /// of the control that it is a part of.
    static bool Reaches(const Object& object);

    static Ref<Object> selected();
    static void Select(Ref<Object> object);

    /// Hands a click to the handlers on `target` itself. False if it has none that is live.
    static bool SendClick(Ref<Object> target, const PointerEvent& event);
};

}  // namespace engine
