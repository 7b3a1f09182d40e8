#include "engine/ui/TextureImage.h"

#include "engine/render/Batcher.h"

namespace engine {

void TextureImage::SetUvRect(const Rect& uvRect) {
    if (std::exchange(uvRect_, uvRect) != uvRect) MarkMeshDirty();
}

void TextureImage::FillMesh(Mesh& mesh) {
    // Whole repeats look the same, and would only cost the graphics card precision.
    mesh.AddRect(rectTransform().rect(), {glm::fract(uvRect_.min), uvRect_.size});
}

void TextureImage::Paint(Batcher& batcher, const Mesh& mesh, Color tint) {
    batcher.Add(mesh, object().toWorld(), texture, tint, material());
}

}  // namespace engine
