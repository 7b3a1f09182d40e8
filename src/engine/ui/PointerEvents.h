// What a component implements to hear the pointer. An event goes to the nearest object, at or above the graphic that
// was hit, that has a live handler of its kind; there, every such handler gets it.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Object;

/// The state of one finger, or of the mouse. Positions are the virtual screen's pixels.
struct PointerEvent {
    int fingerId = 0;
    Vector2 position;
    /// Since the last frame.
    Vector2 delta;
    Vector2 pressPosition;
    /// Notches of the wheel; positive is away from the user.
    float scroll = 0;
    /// The topmost graphic's object under the pointer, if any.
    Ref<Object> entered;
    /// Who took the press, and who takes a drag that starts from it.
    Ref<Object> pressed;
    Ref<Object> dragged;
    bool dragging = false;
};

struct SelectionEvent {
    /// Who has the selection from now on.
    Ref<Object> selected;
};

class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    /// Wherever the pointer is released, or as soon as another object starts a drag from this press.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}

protected:
    ~PressHandler() = default;
};

class ClickHandler {
public:
    /// Pressed and released on this object, and no other object has dragged in between.
    virtual void OnPointerClick(const PointerEvent& event) = 0;

protected:
    ~ClickHandler() = default;
};

/// Unlike the other events, these go to all objects above the hit graphic that the pointer enters or leaves.
class HoverHandler {
public:
    virtual void OnPointerEnter(const PointerEvent& /*event*/) {}
    virtual void OnPointerExit(const PointerEvent& /*event*/) {}

protected:
    ~HoverHandler() = default;
};

class DragHandler {
public:
    /// A press that may become a drag, even one that a button below takes.
    virtual void OnMayDrag(const PointerEvent& /*event*/) {}
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    /// In each frame in which the pointer has moved.
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    /// After the release's other events.
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}
    /// True to start with the first move, instead of at `Pointer::kDragThreshold`.
    virtual bool dragsAtOnce() const { return false; }

protected:
    ~DragHandler() = default;
};

class DropHandler {
public:
    /// A drag of `event.dragged` ends over this object.
    virtual void OnDrop(const PointerEvent& event) = 0;

protected:
    ~DropHandler() = default;
};

class ScrollHandler {
public:
    virtual void OnScroll(const PointerEvent& event) = 0;

protected:
    ~ScrollHandler() = default;
};

/// A press selects its nearest handler of this kind, or nothing. A handler that is hidden loses the selection unheard.
class SelectHandler {
public:
    virtual void OnSelect(const SelectionEvent& /*event*/) {}
    /// Once a frame.
    virtual void OnUpdateSelected(const SelectionEvent& /*event*/) {}
    virtual void OnDeselect(const SelectionEvent& /*event*/) {}

protected:
    ~SelectHandler() = default;
};

}  // namespace engine
