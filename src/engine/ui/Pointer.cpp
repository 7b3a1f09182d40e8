/*
 * Turns touches and the mouse into hover, press, drag, click, drop and selection events for
 * handlers on objects. Each step moves every finger to its new position, finds the topmost object
 * there, and sends an event to the nearest object, upwards from it, with a live handler of the
 * right kind. What a finger pressed, drags and may click is remembered from press to release. The
 * fingers and the one selected object outlast the step.
 */
#include "engine/ui/Pointer.h"

#include "engine/core/Lasting.h"
#include "engine/core/Log.h"
#include "engine/ui/Overlay.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

template <class Handler>
Handler* AsLive(Component& component) {
    return component.live() ? dynamic_cast<Handler*>(&component) : nullptr;
}

template <class Handler>
Handler* HandlerOn(const Object& object) {
    for (const auto& component : object.components()) {
        if (auto* handler = AsLive<Handler>(*component)) return handler;
    }
    return nullptr;
}

template <class Handler>
Ref<Object> Nearest(Ref<Object> object) {
    while (object && !HandlerOn<Handler>(*object)) object = object->parent();
    return object ? object : nullptr;
}

/// True if anyone heard it. It goes by index, and allocates nothing, though a handler may add or remove components.
template <class Handler, class Event>
bool Send(const Ref<Object> target, void (Handler::*handle)(const Event&), const Event& event) {
    bool heard = false;
    // The target is held by value and tested each round, since a handler may destroy the object or
    // change the variable it was passed from, such as the selection.
    for (std::size_t i = 0; target && i < target->components().size(); ++i) {
        if (auto* handler = AsLive<Handler>(*target->components()[i])) {
            heard = true;
            Errors::Guard([&] { (handler->*handle)(event); });
        }
    }
    return heard;
}

/// One finger, or the mouse, from frame to frame.
class Finger {
public:
    explicit Finger(int id) { event_.fingerId = id; }

    int id() const { return event_.fingerId; }
    bool down() const { return down_; }

    /// True if it has lifted from a graphic that stops it.
    bool Follow(const Touch& touch) {
        MoveTo(touch.position);
        // Read before the hover is cleared further down, which would lose what the finger lifted
        // from.
        const bool liftedFromUI = !touch.down && event_.entered;
        // One frame may hold the end of the last press, a new one, and its end too.
        if (down_ && touch.pressed) Release();
        if (touch.pressed) {
            Press();
        } else if (down_) {
            Drag();
        }
        if (down_ && !touch.down) Release();
        // A lifted finger is nowhere, so whatever it hovered gets its exit. The mouse stays where
        // it is and goes on hovering.
        if (!down_ && id() != Input::kMouse) Hover({});
        return liftedFromUI;
    }

    void MoveTo(Vector2 position) {
        event_.delta = position - event_.position;
        event_.position = position;
        Hover(Overlay::TopmostAt(position));
    }

    void Scroll(float notches) {
        event_.scroll = notches;
        Send(Nearest<ScrollHandler>(event_.entered), &ScrollHandler::OnScroll, event_);
        event_.scroll = 0;
    }

private:
    void Hover(const Ref<Object>& hit) {
        event_.entered = hit;
        const auto stillInside = [&](const Ref<Object>& object) { return hit && object && hit->IsBelow(*object); };
        // Exits come before enters, and shared ancestors hear neither: from one button to its
        // neighbour on a panel, the first is left and the second entered, while the panel stays
        // hovered.
        for (const Ref<Object>& object : hovered_) {
            if (!stillInside(object)) Send(object, &HoverHandler::OnPointerExit, event_);
        }
        std::erase_if(hovered_, std::not_fn(stillInside));
        // The object is tested again after sending, because its handler may have destroyed it; the
        // climb then ends.
        for (Ref<Object> object = hit; object; object = object ? object->parent() : nullptr) {
            if (std::ranges::find(hovered_, object) != hovered_.end()) continue;
            hovered_.push_back(object);
            Send(object, &HoverHandler::OnPointerEnter, event_);
        }
    }

    void Press() {
        down_ = true;
        // A new finger has no earlier position, so the movement just worked out means nothing.
        event_.delta = {};
        event_.pressPosition = event_.position;
        const Ref<Object> hit = event_.entered;
        clicked_ = Nearest<ClickHandler>(hit);
        event_.pressed = Nearest<PressHandler>(hit);
        // The press and the click may belong to different objects. Without a press handler the
        // click's object counts as pressed.
        if (!event_.pressed) event_.pressed = clicked_;
        event_.dragged = Nearest<DragHandler>(hit);

        // Runs even if nothing selectable was hit: the selection is then cleared, before anyone
        // hears of the press.
        Pointer::Select(Nearest<SelectHandler>(hit));
        Send(event_.pressed, &PressHandler::OnPointerDown, event_);
        Send(event_.dragged, &DragHandler::OnMayDrag, event_);
    }

    void Drag() {
        if (!event_.dragged || event_.delta == Vector2(0)) return;
        if (!event_.dragging) {
            const auto* handler = HandlerOn<DragHandler>(*event_.dragged);
            // Measured from where the press began, not from the last frame, so slow movement adds
            // up to a drag.
            const bool far = glm::distance(event_.position, event_.pressPosition) >= Pointer::kDragThreshold;
            if (!handler || !(far || handler->dragsAtOnce())) return;
            BeginDrag();
        }
        Send(event_.dragged, &DragHandler::OnDrag, event_);
    }

    void BeginDrag() {
        event_.dragging = true;
        Send(event_.dragged, &DragHandler::OnBeginDrag, event_);
        // A drag that belongs to another object takes the press away. For a button on a draggable
        // list, the button hears its release now and gets no click; an object that is both clicked
        // and dragged keeps both.
        if (clicked_ != event_.dragged) clicked_ = nullptr;
        if (event_.pressed == event_.dragged) return;
        Send(event_.pressed, &PressHandler::OnPointerUp, event_);
        event_.pressed = nullptr;
    }

    void Release() {
        down_ = false;
        Send(event_.pressed, &PressHandler::OnPointerUp, event_);
        // The click counts only if the finger ends on the same click handler, though perhaps on
        // another of its children. Both sides may be null, and then nothing is sent.
        if (clicked_ == Nearest<ClickHandler>(event_.entered)) Pointer::SendClick(clicked_, event_);
        if (event_.dragging) {
            Send(Nearest<DropHandler>(event_.entered), &DropHandler::OnDrop, event_);
            Send(event_.dragged, &DragHandler::OnEndDrag, event_);
        }
        // Cleared last, so that the release, click, drop and end handlers can still see that a
        // drag was on and what was dragged.
        event_.dragging = false;
        event_.pressed = event_.dragged = clicked_ = nullptr;
    }

    PointerEvent event_;
    bool down_ = false;
    /// Who gets a click if the press ends on it.
    Ref<Object> clicked_;
    std::vector<Ref<Object>> hovered_;
};

struct Hand {
    Finger& Find(int id) {
        const auto found = std::ranges::find(fingers, id, &Finger::id);
        // Adding a finger may move the others in memory, so a reference from here is good only
        // until the next call.
        return found == fingers.end() ? fingers.emplace_back(id) : *found;
    }

    std::vector<Finger> fingers;
    Ref<Object> selected;
    bool releasedOnUI = false;
};

}  // namespace

void Pointer::Step() {
    Hand& hand = Lasting<Hand>();
    hand.releasedOnUI = false;
    for (std::size_t i = 0; i < Input::touches().size(); ++i) {
        const Touch touch = Input::touches()[i];
        if (hand.Find(touch.fingerId).Follow(touch)) hand.releasedOnUI = true;
    }
    // The mouse is kept for its last position and its hovered objects, which the next movement is
    // compared with.
    std::erase_if(hand.fingers, [](const Finger& each) { return !each.down() && each.id() != Input::kMouse; });

    const bool mouseStirred = Input::pointer().delta != Vector2(0) || Input::wheel() != 0;
    // A resting mouse is not followed, so an object that appears under it is entered only when the
    // mouse next moves or scrolls.
    if (Input::touches().empty() && mouseStirred) {
        Finger& mouse = hand.Find(Input::kMouse);
        mouse.MoveTo(Input::pointer().position);
        if (Input::wheel() != 0) mouse.Scroll(Input::wheel());
    }

    // Also drops a selection that no longer has a live handler, without a deselect event, as
    // nobody is left to hear it.
    if (!Send(hand.selected, &SelectHandler::OnUpdateSelected, {hand.selected})) hand.selected = nullptr;
}

bool Pointer::IsOverUI(int fingerId) {
    const auto touches = Input::touches();
    const auto touch = std::ranges::find(touches, fingerId, &Touch::fingerId);
    if (touch == touches.end() && fingerId != Input::kMouse) return false;
    return static_cast<bool>(Overlay::TopmostAt(touch == touches.end() ? Input::pointer().position : touch->position));
}

bool Pointer::releasedOnUI() {
    return Lasting<Hand>().releasedOnUI;
}

bool Pointer::Reaches(const Object& object) {
    const auto rect = object.Get<RectTransform>();
    const Ref<Object> hit = Overlay::TopmostAt(rect ? rect->screenBounds().center() : Vector2(object.position()));
    if (!hit || !object.activeInTree()) return false;
    const Ref<Object> control = Nearest<ClickHandler>(hit);
    // True if the object or something below it is on top at its centre, or if what covers it
    // belongs to the same control. A label under its button's icon is reached, since a click there
    // goes to the same button.
    return hit->IsBelow(object) ||
           (control && control == Nearest<ClickHandler>(object.parent()) && !HandlerOn<ClickHandler>(object));
}

Ref<Object> Pointer::selected() {
    return Lasting<Hand>().selected;
}

void Pointer::Select(Ref<Object> object) {
    Ref<Object>& selected = Lasting<Hand>().selected;
    if (object == selected) return;
    // The new selection is stored before the old one is told, so a handler that selects something
    // else is not overwritten; the next line then skips the outdated select event.
    Send(std::exchange(selected, object), &SelectHandler::OnDeselect, {object});
    if (selected == object) Send(object, &SelectHandler::OnSelect, {object});
}

bool Pointer::SendClick(Ref<Object> target, const PointerEvent& event) {
    return Send(target, &ClickHandler::OnPointerClick, event);
}

}  // namespace engine
