/*
 * Lays dots at even steps along a line and loops a tween on each but the last, from its own place
 * to that of the next. As all of them take the same time, each loop ends where the next dot began,
 * and the line seems to flow.
 */
#include "framework/widgets/MovePoints.h"

#include "engine/tween/ObjectTweens.h"

namespace framework {

int MovePoints::GetPointCount() const {
    if (pointDistance <= 0) return 0;
    // Rounds up: 95 units at a spacing of 10 give 10 points, at 0, 10 and so on to 90.
    return static_cast<int>(std::ceil(glm::distance(startPoint->position(), endPoint->position()) / pointDistance));
}

void MovePoints::Wake() {
    // Walks a copy, since destroying a child changes the list of children.
    for (const Ref<Object>& child : object().CopyChildren()) child->DestroyNow();
    LayDots();
    for (std::size_t next = 1; next < points_.size(); ++next) {
        MoveLocal(points_[next - 1], originalPositions_[next], duration).Loops(kForever).OwnedBy(self());
    }
}

void MovePoints::LayDots() {
    // A clone brings its original's lists along.
    points_.clear();
    originalPositions_.clear();

    const int count = GetPointCount();
    const Vector3 start = startPoint->position();
    const Vector3 step = Normalized(endPoint->position() - start) * pointDistance;
    AddPoint(startPoint);
    for (int i = 1; i < count; ++i) {
        Object& dot = pointPfb->Clone();
        dot.name = "Point" + std::to_string(i);
        dot.SetPosition(start + step * static_cast<float>(i));
        dot.SetParent(object());
        // The last one only marks where the one before it slides to.
        if (i == count - 1) dot.SetActive(false);
        // Must follow `SetParent`, because it records the local position that the tweens in `Wake`
        // aim at.
        AddPoint(dot);
    }
}

void MovePoints::AddPoint(Ref<Object> point) {
    originalPositions_.push_back(point->localPosition());
    points_.push_back(std::move(point));
}

}  // namespace framework
