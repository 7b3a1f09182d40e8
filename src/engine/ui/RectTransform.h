#pragma once

#include <array>
#include <optional>

#include "engine/core/Object.h"

namespace engine {

/// Places in a rectangle, for anchors and pivots.
namespace anchor {
inline const Vector2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline const Vector2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline const Vector2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
}  // namespace anchor

/// Distances inwards from the four edges of a rectangle.
struct Insets {
    float left = 0, bottom = 0, right = 0, top = 0;

    static Insets All(float inset) { return {inset, inset, inset, inset}; }
    bool operator==(const Insets&) const = default;
};

/// For a component whose layout depends on sizes. It is told whether or not it is live, and must not change the tree.
class ResizeListener {
public:
    /// The rectangle of its own object has a new size or pivot.
    virtual void OnResized() {}
    /// So has that of a direct child.
    virtual void OnChildResized() {}

protected:
    ~ResizeListener() = default;
};

/// Gives an object a rectangle that is anchored in its parent's, and follows when that is resized.
///
/// The pivot lies at the object's position, which stays the one truth: moving the object moves the rectangle.
/// A new parent with `Keep::LocalPlace`, as a clone gets, keeps the anchored position.
class RectTransform final : public Behaviour<RectTransform> {
public:
    /// Shares of the parent's rectangle, from (0, 0) at its lower left to (1, 1).
    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    /// The point of the own rectangle, as a share of it, about which it turns and scales.
    Vector2 pivot() const { return pivot_; }
    /// By how much it is larger than the space between its anchors: its size, where the anchors coincide.
    Vector2 sizeDelta() const { return sizeDelta_; }
    /// The pivot's distance from its place between the anchors.
    Vector2 anchoredPosition() const;

    // Each of these keeps the other four of the values above.
    void SetAnchors(Vector2 min, Vector2 max);
    void SetAnchorMin(Vector2 min) { SetAnchors(min, anchorMax_); }
    void SetAnchorMax(Vector2 max) { SetAnchors(anchorMin_, max); }
    void SetPivot(Vector2 pivot);
    void SetSizeDelta(Vector2 sizeDelta);
    void SetAnchoredPosition(Vector2 position);

    /// The lower left corner's distance from the lower left anchor, and the same for the upper right.
    Vector2 offsetMin() const { return anchoredPosition() - sizeDelta_ * pivot_; }
    Vector2 offsetMax() const { return offsetMin() + sizeDelta_; }
    void SetOffsets(Vector2 min, Vector2 max);
    void SetOffsetMin(Vector2 min) { SetOffsets(min, offsetMax()); }
    void SetOffsetMax(Vector2 max) { SetOffsets(offsetMin(), max); }

    Vector2 size() const { return sizeDelta_ + AnchorSpan(); }
    /// Whatever the anchors. `axis` is 0 for the width and 1 for the height.
    void SetSize(Vector2 size) { SetSizeDelta(size - AnchorSpan()); }
    void SetSizeAlong(int axis, float length);

    /// Pins it, with anchors and pivot at `anchor`, `position` away from that place in the parent.
    RectTransform& Place(Vector2 anchor, Vector2 position, Vector2 size);
    /// Lets it fill the parent but for `insets`.
    RectTransform& Stretch(Insets insets = {});

    /// In the object's own space.
    Rect rect() const { return {-pivot_ * size(), size()}; }
    /// Lower left, upper left, upper right, lower right.
    std::array<Vector3, 4> worldCorners() const;
    /// The upright box around the corners.
    Rect screenBounds() const;
    /// The point of its own space that is seen at a pixel; nothing if it is scaled to nothing or seen edge on.
    std::optional<Vector2> ScreenToLocal(Vector2 screenPoint) const;
    bool ContainsScreenPoint(Vector2 screenPoint) const;

private:
    void OnAdded() override;
    void OnParentChanged(bool keptWorldPlace) override;

    Rect ParentRect() const;
    Vector2 AnchorSpan() const { return (anchorMax_ - anchorMin_) * frame_.size; }
    /// Where the pivot lies at an anchored position of zero.
    Vector2 AnchorPoint() const;
    void Follow(const Rect& frame);
    void Settle(const Rect& before, Vector2 anchoredPosition);
    /// Lets children and listeners know of a new rectangle.
    void Spread() const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100, 100};
    /// The parent's rectangle; empty at the origin if it has none.
    Rect frame_;
};

/// The base of components that need a rectangle. Adding one gives the object a `RectTransform` if it has none.
class Widget : public Component {
public:
    RectTransform& rectTransform() const {
        if (!rect_) rect_ = object().GetOrAdd<RectTransform>();
        return *rect_;
    }

protected:
    void OnAdded() override { rectTransform(); }

private:
    mutable Ref<RectTransform> rect_;
};

}  // namespace engine
