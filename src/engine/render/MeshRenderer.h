#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

/// Draws a mesh, unlit, with its material's texture and colour.
class MeshRenderer : public Behaviour<MeshRenderer, Renderer> {
public:
    /// In the object's own space.
    Mesh mesh;

    void Draw(Batcher& batcher) override;

private:
    Rect localBounds() const override { return mesh.bounds(); }
};

}  // namespace engine
