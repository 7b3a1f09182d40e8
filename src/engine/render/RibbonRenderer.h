#pragma once

#include <span>

#include "engine/render/Gradient.h"
#include "engine/render/Renderer.h"

namespace engine {

/// A flat band through points of the world. The material's texture runs along it, left edge at the first point.
class RibbonRenderer : public Renderer {
public:
    /// In world units, whatever the object's scale.
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    /// From the first point (0) to the last (1).
    Gradient colorGradient;
    /// Repeats the texture every so many world units, as for a dotted line; 0 stretches it over the whole length.
    float tileLength = 0;

    Rect bounds() const override;
    void Draw(Batcher& batcher) override;

protected:
    virtual std::span<const Vector3> path() const = 0;

private:
    void Build(Mesh& mesh) const;
};

}  // namespace engine
