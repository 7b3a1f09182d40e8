#include "framework/widgets/MovePoints.h"

#include "engine/tween/ObjectTweens.h"

namespace framework {

int MovePoints::GetPointCount() const {
    if (pointDistance <= 0) return 0;
    return static_cast<int>(std::ceil(glm::distance(startPoint->position(), endPoint->position()) / pointDistance));
}

void MovePoints::Wake() {
    for (const Ref<Object>& child : object().CopyChildren()) child->DestroyNow();
    const std::vector<Ref<Object>> points = LayDots();
    for (std::size_t next = 1; next < points.size(); ++next) {
        MoveLocal(points[next - 1], points[next]->localPosition(), duration).Loops(kForever).OwnedBy(self());
    }
}

std::vector<Ref<Object>> MovePoints::LayDots() {
    const int count = GetPointCount();
    const Vector3 start = startPoint->position();
    const Vector3 step = Normalized(endPoint->position() - start) * pointDistance;
    std::vector<Ref<Object>> points{startPoint};
    for (int i = 1; i < count; ++i) {
        Object& dot = pointPfb->Clone();
        dot.name = "Point" + std::to_string(i);
        dot.SetPosition(start + step * static_cast<float>(i));
        dot.SetParent(object());
        // The last one only marks where the one before it slides to.
        if (i == count - 1) dot.SetActive(false);
        points.emplace_back(dot);
    }
    return points;
}

}  // namespace framework
