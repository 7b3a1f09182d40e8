#pragma once

#include <span>
#include <vector>

#include "engine/ui/layout/Layout.h"

namespace engine {

/// The base of components that place their object's children: `class Ring : public Behaviour<Ring, LayoutGroup>`.
/// It is rebuilt when a child comes, goes, is shown, hidden or resized.
class LayoutGroup : public LayoutController, public LayoutSource {
public:
    /// Called for `kHorizontal` and then for `kVertical`. It must not change the tree.
    virtual void ArrangeAlong(int /*axis*/) {}
    LayoutWish WishAlong(int /*axis*/) const override { return {}; }

    /// The rectangles of the active children that do not ignore the layout. Good until the tree changes.
    std::span<RectTransform* const> laidOutChildren() const;

protected:
    /// The room that a group has for its children along one axis, counted from its left or its top edge.
    struct Span {
        float start = 0;
        float length = 0;
    };

    void OnChildrenChanged() override { MarkDirty(); }
    void OnChildResized() override { MarkDirty(); }

    static float PaddingAlong(int axis, const Insets& padding);
    Span SpanInside(int axis, const Insets& padding) const;
    /// Where something of `length` starts if it is aligned in `span`; `alignment` is one of `anchor`.
    static float Aligned(int axis, Span span, float length, Vector2 alignment);
    /// Puts a child over `span`. Its anchors go to the group's top left corner; its pivot stays.
    static void PlaceChild(RectTransform& child, int axis, Span span);

private:
    mutable Transient<std::vector<RectTransform*>> children_;
};

}  // namespace engine
