/*
 * Pointer events move the object while `dragging_` keeps its button disabled, and both the end of
 * a drag and the hiding of the object go through `SetDragging` to enable it again.
 */
#include "framework/widgets/ButtonDragMove.h"

#include "engine/core/Screen.h"
#include "engine/ui/Button.h"
#include "foundation/pointer/EventTriggerListener.h"

namespace framework {

void ButtonDragMove::Start() {
    auto& events = EventTriggerListener::Get(object());
    events.onBeginDrag.Listen(self(), [this](const PointerEvent& event) {
        if (event.entered) SetDragging(true);
    });
    events.onDrag.Listen(self(), [this](const PointerEvent& event) {
        if (!event.entered) return;
        object().SetPosition({event.position, 0});
        DragRangeLimit(object());
    });
    events.onEndDrag.Listen(self(), [this] { SetDragging(false); });
}

// A hidden object never hears the end of its drag.
void ButtonDragMove::OnDisable() {
    SetDragging(false);
}

void ButtonDragMove::SetDragging(bool dragging) {
    // Acts only on a change, so that hiding an object that is not being dragged does not enable a
    // button that something else disabled.
    if (std::exchange(dragging_, dragging) == dragging) return;
    if (const Ref<Button> button = object().Get<Button>()) button->SetEnabled(!dragging);
}

void ButtonDragMove::DragRangeLimit(Ref<Object> tra) {
    // Takes the position for the middle of the rectangle: a button 100 wide on a screen 1080 wide
    // keeps its x between 50 and 1030.
    const Vector2 half = tra->Get<RectTransform>()->size() / 2.0f;
    tra->SetPosition({glm::clamp(Vector2(tra->position()), half, Screen::size() - half), 0});
}

}  // namespace framework
