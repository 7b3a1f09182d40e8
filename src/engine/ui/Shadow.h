#pragma once

#include "engine/ui/Graphic.h"

namespace engine {

/// Draws a shifted copy of its object's graphic, in one colour, behind it.
class Shadow : public Behaviour<Shadow, MeshEffect> {
public:
    Color effectColor() const { return color_; }
    void SetEffectColor(Color color);
    Vector2 effectDistance() const { return distance_; }
    void SetEffectDistance(Vector2 distance);

    void ModifyMesh(Mesh& mesh) override;

private:
    Color color_{0, 0, 0, 0.5f};
    Vector2 distance_{0, -4};
};

}  // namespace engine
