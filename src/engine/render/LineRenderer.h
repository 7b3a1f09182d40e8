#pragma once

#include <vector>

#include "engine/render/RibbonRenderer.h"

namespace engine {

/// A line through given points of the world.
class LineRenderer : public Behaviour<LineRenderer, RibbonRenderer> {
public:
    std::vector<Vector3> points{Vector3(0), Vector3(0)};

private:
    std::span<const Vector3> path() const override { return points; }
};

}  // namespace engine
