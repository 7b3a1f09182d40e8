#pragma once

#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "engine/ui/PointerEvents.h"
#include "foundation/Floor.h"

namespace foundation {

/// Hands its object's pointer events to code, which then needs no component of its own.
/// It takes every kind of event, listened to or not, so none of them reaches the objects above.
class EventTriggerListener : public Behaviour<EventTriggerListener>,
                             public ClickHandler,
                             public PressHandler,
                             public HoverHandler,
                             public DragHandler,
                             public DropHandler,
                             public SelectHandler {
public:
    using VoidEventDelegate = Signal<const PointerEvent&>;
    using VoidBaseEventDelegate = Signal<const SelectionEvent&>;

    VoidEventDelegate onClick, onDown, onUp, onEnter, onExit;
    VoidEventDelegate onBeginDrag, onDrag, onEndDrag, onDrop;
    VoidBaseEventDelegate onSelect, onUpdateSelect;

    /// The object's listener, which is added if it has none.
    static EventTriggerListener& Get(Ref<Object> object) { return object->GetOrAdd<EventTriggerListener>(); }

    void OnPointerClick(const PointerEvent& event) override { onClick(event); }
    void OnPointerDown(const PointerEvent& event) override { onDown(event); }
    void OnPointerUp(const PointerEvent& event) override { onUp(event); }
    void OnPointerEnter(const PointerEvent& event) override { onEnter(event); }
    void OnPointerExit(const PointerEvent& event) override { onExit(event); }
    void OnBeginDrag(const PointerEvent& event) override { onBeginDrag(event); }
    void OnDrag(const PointerEvent& event) override { onDrag(event); }
    void OnEndDrag(const PointerEvent& event) override { onEndDrag(event); }
    void OnDrop(const PointerEvent& event) override { onDrop(event); }
    void OnSelect(const SelectionEvent& event) override { onSelect(event); }
    void OnUpdateSelected(const SelectionEvent& event) override { onUpdateSelect(event); }
};

}  // namespace foundation
