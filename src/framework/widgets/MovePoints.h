#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "framework/Floor.h"

namespace framework {

/// A dotted line whose dots march endlessly from the start towards the end. On waking, it replaces the children of its
/// object with the dots.
class MovePoints : public Behaviour<MovePoints> {
public:
    /// Neither may be below this object. `startPoint` is itself the first dot.
    Ref<Object> startPoint;
    Ref<Object> endPoint;
    float pointDistance = 0;
    /// The dots' template.
    Ref<Object> pointPfb;
    /// Seconds from one dot's place to the next.
    float duration = 0;

    /// 0 without a spacing.
    int GetPointCount() const;

private:
    void Wake() override;
    void LayDots();
    void AddPoint(Ref<Object> point);

    /// `startPoint` first.
    std::vector<Ref<Object>> points_;
    /// Where each was laid, in its parent.
    std::vector<Vector3> originalPositions_;
};

}  // namespace framework
