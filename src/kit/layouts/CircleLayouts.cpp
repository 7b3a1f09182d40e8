/*
 * Spreads children on circles in three layouts. `BhvCircle2D` works in local space with its own
 * arithmetic, while the other two add a `Spoke` to the object's world position. The first two run
 * each frame; `UICircleLayout` runs when its children change, and once more if one of them still
 * lacked its rectangle.
 */
#include "kit/layouts/CircleLayouts.h"

#include "engine/core/Orientation.h"
#include "foundation/math/Math3d.h"
#include "kit/layouts/Placing.h"

namespace kit {

void BhvCircle2D::OnFrame() {
    const int count = object().childCount();
    for (int index = 0; index < count; ++index) {
        // The integer division drops the remainder: 7 children lie 51 degrees apart, which leaves
        // 54 between the last and the first.
        const int degrees = 360 / count * index;
        const Vector3 place = OnGroundCircle(radius, offsetAngle + static_cast<float>(degrees));
        object().child(index).SetLocalPosition(place);
        object().child(index).SetLocalRotation(Facing(lookAtToPivot ? place : kForwardAxis));
    }
}

Vector3 CircleSpread::Spoke(std::size_t index, std::size_t count, Vector3 axis, Vector3 start) const {
    const float step = mode == ModeEnum::FixedStep ? spacing : ONE_CIRCLE / static_cast<float>(count);
    return Math3d::RotateRound(start * radius, Vector3(0), axis, offset + step * static_cast<float>(index));
}

void BhvCircleLayout::Execute() const {
    const bool level = circleAxis == CircleAxis::Horizontal;
    const auto children = object().children();
    for (std::size_t index = 0; index < children.size(); ++index) {
        const Vector3 spoke =
            Spoke(index, children.size(), level ? kUpAxis : kForwardAxis, level ? kForwardAxis : kUpAxis);
        children[index]->SetPosition(object().position() + spoke);
        if (lookAtToPivot) PointForward(*children[index], spoke);
    }
}

void UICircleLayout::Execute() const {
    const auto children = laidOutChildren();
    for (std::size_t index = 0; index < children.size(); ++index) {
        Object& child = children[index]->object();
        const Vector3 spoke = Spoke(index, children.size(), kForwardAxis, kUpAxis);
        child.SetPosition(object().position() + spoke);
        if (lookAtToPivot) PointUp(child, -spoke);
    }
}

void UICircleLayout::ArrangeAlong(int /*axis*/) {
    // Clearing the flag as it is read makes this a single repeat; further calls do nothing until a
    // change sets it again.
    if (std::exchange(awaitsRectangles_, false)) Execute();
}

void UICircleLayout::OnChildrenChanged() {
    LayoutGroup::OnChildrenChanged();
    Execute();
    // Tested after the layout above, so that the next `ArrangeAlong` can place a child that had no
    // `RectTransform` yet.
    awaitsRectangles_ =
        std::ranges::any_of(object().children(), [](const Object* child) { return !child->Get<RectTransform>(); });
}

}  // namespace kit
