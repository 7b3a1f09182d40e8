#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "game/Floor.h"

namespace engine {
class LineRenderer;
}

namespace game {

struct BallLineRenderData {
    Color color;
    float width = 0.5f;
};

/// The aim line: from the held ball straight down to what it would hit, fading on the way.
class ballLine : public Behaviour<ballLine> {
public:
    Ref<LineRenderer> lineRenderer;
    /// The line's upper end.
    Ref<Object> trsFollow;
    /// For a ball of scale 1.
    float lineWidth = 0.5f;
    /// By level, repeating; and for the rain, bomb and coin balls.
    std::vector<Color> ballColorList;
    std::vector<Color> OtherColorList;

    void SetShape(int shape);
    Vector2 GetTargetPos() const;
    int GetBallIndex(int shape) const;
    Color GetLineColor(int shape) const;

private:
    void OnFrame() override { Stretch(); }
    void Stretch() const;
};

}  // namespace game
