#pragma once

#include <optional>

#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"

namespace engine {

/// Lets the player move a rectangle inside its parent, the viewport, by dragging and with the wheel. The viewport may
/// be the view's own object. When the view wakes, the viewport gets a mask, and a clear picture if it has none, so
/// that its empty parts can be dragged too. Content that is smaller than the viewport rests on the side of its pivot.
class ScrollView : public Behaviour<ScrollView, Widget>, public DragHandler, public ScrollHandler {
public:
    Ref<RectTransform> content;
    bool horizontal = false;
    bool vertical = true;
    /// Whether it glides on after a drag.
    bool inertia = true;
    /// Whether it can be pulled past its ends, and springs back.
    bool elastic = true;

    /// From 0, where the content's left or bottom end shows, to 1. It is beyond these while pulled past an end.
    Vector2 normalizedPosition() const;
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    /// Each ends a glide along its axis.
    void SetHorizontalNormalizedPosition(float position);
    void SetVerticalNormalizedPosition(float position);

    void OnMayDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

protected:
    void Wake() override;
    void OnLateFrame() override;
    void OnDisable() override { motion_ = Motion{}; }

    RectTransform& viewport() const { return *content->object().parent()->Get<RectTransform>(); }

private:
    /// The content's local positions at which its high and its low end meet the viewport's.
    struct Limits {
        Vector2 low;
        Vector2 high;

        Vector2 Clamp(Vector2 position) const { return glm::clamp(position, low, high); }
    };
    struct Drag {
        int fingerId = 0;
        /// From the pointer to where the content would be without resistance, in the viewport's space.
        Vector2 grip;
        Vector2 lastPosition;
    };
    struct Motion {
        Vector2 velocity;
        std::optional<Drag> drag;
    };

    Limits limits() const;
    Vector2 position() const { return content->object().localPosition(); }
    /// Only along the axes that scroll.
    void MoveTo(Vector2 target);
    void SetNormalized(int axis, float share);
    void Coast(float seconds);

    Transient<Motion> motion_;
};

}  // namespace engine
