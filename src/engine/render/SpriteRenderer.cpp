#include "engine/render/SpriteRenderer.h"

#include "engine/core/Object.h"
#include "engine/render/Batcher.h"

namespace engine {

Rect SpriteRenderer::localBounds() const {
    return drawMode == DrawMode::Simple ? sprite.bounds() : Rect{-sprite.pivot() * size, size};
}

void SpriteRenderer::Draw(Batcher& batcher) {
    if (!sprite || color.a <= 0) return;
    Mesh& mesh = ScratchMesh();
    if (SpriteShaper* bending = FindShaper()) bending->Shape(sprite, mesh);
    if (mesh.indices.empty()) AddFlat(mesh);
    batcher.Add(mesh, object().toWorld(), sprite.texture(), color, sharedMaterial());
}

SpriteShaper* SpriteRenderer::FindShaper() {
    if (!shaper) return nullptr;
    // An id names one entity for as long as that lives, so the cast holds while the id is the same and live.
    if (shaper.id() != *shapingId_) {
        shapingId_ = shaper.id();
        shapingAs_ = shaper.Get();
    }
    return *shapingAs_;
}

void SpriteRenderer::AddFlat(Mesh& mesh) const {
    switch (drawMode) {
        case DrawMode::Simple:
            return mesh.AddRect(localBounds());
        case DrawMode::Sliced:
            return mesh.AddSliced(localBounds(), sprite, 1 / kPixelsPerUnit);
        case DrawMode::Tiled:
            return mesh.AddTiled(localBounds(), sprite.bounds().size);
    }
}

}  // namespace engine
