/*
 * Keeps a rectangle anchored in its parent's, while the object's local position remains the only
 * stored place. The anchored position is derived from that, the anchors, the pivot and the cached
 * parent rectangle, so a setter that changes one of these reads the old value first and has Settle
 * put it back. A changed rectangle travels down through Spread and Follow, and the walk ends where
 * a rectangle stays the same.
 */
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

/// Below this many square pixels to a square unit, a rectangle has no area to speak of.
constexpr float kLeastArea = 1e-10f;

void Tell(const Object& object, void (ResizeListener::*event)()) {
    for (const auto& component : object.components()) {
        if (auto* listener = dynamic_cast<ResizeListener*>(component.get())) (listener->*event)();
    }
}

}  // namespace

Vector2 RectTransform::anchoredPosition() const {
    return Vector2(object().localPosition()) - AnchorPoint();
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    object().SetLocalPosition({AnchorPoint() + position, object().localPosition().z});
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    if (min == anchorMin_ && max == anchorMax_) return;
    const Rect before = rect();
    const Vector2 position = anchoredPosition();
    anchorMin_ = min;
    anchorMax_ = max;
    Settle(before, position);
}

void RectTransform::SetPivot(Vector2 pivot) {
    if (pivot == pivot_) return;
    const Rect before = rect();
    const Vector2 position = anchoredPosition();
    pivot_ = pivot;
    Settle(before, position);
}

void RectTransform::SetSizeDelta(Vector2 sizeDelta) {
    if (sizeDelta == sizeDelta_) return;
    sizeDelta_ = sizeDelta;
    // The anchor point does not depend on the size delta, so the position needs no settling.
    Spread();
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
    const Rect before = rect();
    sizeDelta_ = max - min;
    // Inverts offsetMin(). Offsets of 10 and -10 give a size delta of -20 and, with a pivot of
    // 0.5, a position of 10 - 10 = 0.
    Settle(before, min + sizeDelta_ * pivot_);
}

void RectTransform::SetSizeAlong(int axis, float length) {
    Vector2 sizeDelta = sizeDelta_;
    // In a parent 400 wide with anchors at 0 and 1, a length of 300 is stored as -100.
    sizeDelta[axis] = length - AnchorSpan()[axis];
    SetSizeDelta(sizeDelta);
}

RectTransform& RectTransform::Place(Vector2 anchor, Vector2 position, Vector2 size) {
    const Rect before = rect();
    anchorMin_ = anchorMax_ = pivot_ = anchor;
    sizeDelta_ = size;
    Settle(before, position);
    return *this;
}

RectTransform& RectTransform::Stretch(Insets insets) {
    SetAnchors(anchor::kBottomLeft, anchor::kTopRight);
    SetOffsets({insets.left, insets.bottom}, {-insets.right, -insets.top});
    return *this;
}

std::array<Vector3, 4> RectTransform::worldCorners() const {
    const Affine& world = object().toWorld();
    const Vector2 min = rect().min;
    const Vector2 max = rect().max();
    return {world.Point({min, 0}), world.Point({min.x, max.y, 0}), world.Point({max, 0}),
            world.Point({max.x, min.y, 0})};
}

Rect RectTransform::screenBounds() const {
    const Affine& world = object().toWorld();
    const Rect own = rect();
    // Each side's reach counts without its sign, which covers turning and mirroring: 100 by 50
    // turned a quarter gives 50 by 100.
    const Vector2 extent = glm::abs(Vector2(world.x) * own.size.x) + glm::abs(Vector2(world.y) * own.size.y);
    return {Vector2(world.Point({own.center(), 0})) - extent / 2.0f, extent};
}

std::optional<Vector2> RectTransform::ScreenToLocal(Vector2 screenPoint) const {
    // The screen ignores depth, so this is the inverse of the flat part of the map alone.
    const Affine& world = object().toWorld();
    const float area = world.x.x * world.y.y - world.x.y * world.y.x;
    // The area is negative for a mirrored rectangle, so only its magnitude is tested; the division
    // below needs the sign.
    if (std::abs(area) < kLeastArea) return std::nullopt;
    const Vector2 p = screenPoint - Vector2(world.origin);
    return Vector2(p.x * world.y.y - p.y * world.y.x, p.y * world.x.x - p.x * world.x.y) / area;
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const {
    const std::optional<Vector2> local = ScreenToLocal(screenPoint);
    return local && rect().Contains(*local);
}

void RectTransform::OnAdded() {
    // Set directly, not through Follow, so that the object stays where it is and the anchored
    // position results from that.
    frame_ = ParentRect();
    Spread();
}

void RectTransform::OnParentChanged(bool keptWorldPlace) {
    // Follow still finds the old parent's rectangle in frame_, and reads from it the anchored
    // position to keep.
    if (!keptWorldPlace) return Follow(ParentRect());
    frame_ = ParentRect();
    Spread();
}

Rect RectTransform::ParentRect() const {
    const Ref<Object> parent = object().parent();
    const Ref<RectTransform> above = parent ? parent->Get<RectTransform>() : nullptr;
    return above ? above->rect() : Rect{};
}

Vector2 RectTransform::AnchorPoint() const {
    return frame_.min + frame_.size * anchorMin_ + AnchorSpan() * pivot_;
}

void RectTransform::Follow(const Rect& frame) {
    if (frame == frame_) return;
    const Rect before = rect();
    const Vector2 position = anchoredPosition();
    frame_ = frame;
    Settle(before, position);
}

void RectTransform::Settle(const Rect& before, Vector2 anchoredPosition) {
    SetAnchoredPosition(anchoredPosition);
    if (rect() != before) Spread();
}

void RectTransform::Spread() const {
    for (const Object* child : object().children()) {
        if (const auto below = child->Get<RectTransform>()) below->Follow(rect());
    }
    // The children have followed by now, so a listener here can hear OnChildResized before
    // OnResized.
    Tell(object(), &ResizeListener::OnResized);
    if (const auto parent = object().parent()) Tell(*parent, &ResizeListener::OnChildResized);
}

}  // namespace engine
