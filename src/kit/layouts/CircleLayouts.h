#pragma once

#include "engine/core/Object.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "kit/Floor.h"

namespace kit {

/// Keeps its object's children on a circle in the local x-z plane, a whole number of degrees apart.
class BhvCircle2D : public Behaviour<BhvCircle2D> {
public:
    float radius = 5;
    /// Of the first child, from the x axis towards the z axis.
    float offsetAngle = 0;
    /// The children face outwards; otherwise they are not turned at all.
    bool lookAtToPivot = false;

private:
    void OnFrame() override;
};

/// How things are spread on a circle in the world, whatever the rotation and scale of its centre.
struct CircleSpread {
    /// They share the whole circle, or lie `spacing` apart.
    enum class ModeEnum { AverageFill, FixedStep };

    static constexpr float ONE_CIRCLE = 360;

    ModeEnum mode = ModeEnum::AverageFill;
    /// Turns each to suit its place.
    bool lookAtToPivot = false;
    /// The first one's angle.
    float offset = 0;
    float spacing = 0;
    float radius = 0;

protected:
    /// From the centre to place `index` of `count`, on the circle about `axis` whose angles count from `start`.
    Vector3 Spoke(std::size_t index, std::size_t count, Vector3 axis, Vector3 start) const;
};

/// Keeps its object's children on a circle about it. With `lookAtToPivot` they face outwards.
class BhvCircleLayout : public Behaviour<BhvCircleLayout>, public CircleSpread {
public:
    /// In the x-z plane, starting ahead; or in the x-y plane, starting above.
    enum class CircleAxis { Horizontal, Vertical };

    CircleAxis circleAxis = CircleAxis::Horizontal;

    /// Each frame does this.
    void Execute() const;

private:
    void OnFrame() override { Execute(); }
};

/// Places its laid-out children on a circle, anticlockwise from the top, whenever the children change.
/// With `lookAtToPivot` their tops point inwards.
class UICircleLayout : public Behaviour<UICircleLayout, LayoutGroup>, public CircleSpread {
public:
    void Execute() const;
    /// For after a setting has changed.
    void ManualUpdateLayout() const { Execute(); }
    void ArrangeAlong(int axis) override;

private:
    void OnChildrenChanged() override;

    /// A child that is built in place gets its rectangle only after its arrival has been told.
    bool awaitsRectangles_ = false;
};

}  // namespace kit
