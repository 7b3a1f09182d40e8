/*
 * Gathers the children that a group places and turns a span along one axis into a child's anchors,
 * size and position. Spans count from the left or the top, while alignments and positions have y
 * pointing up, so the vertical cases are flipped.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include "engine/ui/layout/LayoutElement.h"

namespace engine {

std::span<RectTransform* const> LayoutGroup::laidOutChildren() const {
    children_->clear();
    for (const Object* child : object().children()) {
        if (!child->active()) continue;
        const Ref<LayoutElement> element = child->Get<LayoutElement>();
        if (element && element->enabled() && element->ignoreLayout()) continue;
        if (RectTransform* rect = child->Get<RectTransform>().Get()) children_->push_back(rect);
    }
    return *children_;
}

float LayoutGroup::PaddingAlong(int axis, const Insets& padding) {
    return axis == kHorizontal ? padding.left + padding.right : padding.top + padding.bottom;
}

LayoutGroup::Span LayoutGroup::SpanInside(int axis, const Insets& padding) const {
    return {axis == kHorizontal ? padding.left : padding.top,
            rectTransform().size()[axis] - PaddingAlong(axis, padding)};
}

float LayoutGroup::Aligned(int axis, Span span, float length, Vector2 alignment) {
    // In a span from 10 of length 100, something of length 40 starts at 10 if `alignment.y` is 1,
    // the top, and at 70 if it is 0.
    return span.start + (span.length - length) * (axis == kHorizontal ? alignment.x : 1 - alignment.y);
}

void LayoutGroup::PlaceChild(RectTransform& child, int axis, Span span) {
    // Read before the anchors change, since the other axis has to keep this size.
    Vector2 size = child.size();
    size[axis] = span.length;
    child.SetAnchors(anchor::kTopLeft, anchor::kTopLeft);
    child.SetSizeDelta(size);

    Vector2 position = child.anchoredPosition();
    // With the pivot in the middle, a span from 10 of length 40 gives x 30 or y -30.
    position[axis] = axis == kHorizontal ? span.start + span.length * child.pivot().x
                                         : -span.start - span.length * (1 - child.pivot().y);
    child.SetAnchoredPosition(position);
}

}  // namespace engine
