#pragma once

#include <vector>

#include "engine/render/RibbonRenderer.h"

namespace engine {

/// A band that starts at its object and follows where that has lately been. Hiding it forgets the way.
class TrailRenderer : public Behaviour<TrailRenderer, RibbonRenderer> {
public:
    /// How many seconds a stretch stays.
    float time = 1;

    void Clear();
    /// A trail lies among other things, far from its owner, so it sorts by itself.
    const SortingGroup* group() override { return nullptr; }

private:
    void OnLateFrame() override;
    void OnDisable() override;
    std::span<const Vector3> path() const override { return *points_; }

    /// Newest first.
    Transient<std::vector<Vector3>> points_;
    Transient<std::vector<double>> moments_;
};

}  // namespace engine
