/*
 * Builds a graphic's triangles when they are asked for and keeps them between uses. Drawing
 * fetches the mesh, which is rebuilt if it was marked dirty or if the rectangle differs from the
 * one it was built for; live effects then change it in component order.
 */
#include "engine/ui/Graphic.h"

#include "engine/render/Batcher.h"

namespace engine {

void Graphic::SetColor(Color color) {
    if (color == color_) return;
    color_ = color;
    if (cache_->tinted) MarkMeshDirty();
}

const Mesh& Graphic::mesh() {
    if (cache_->dirty || cache_->rect != rectTransform().rect()) Rebuild();
    return cache_->mesh;
}

void Graphic::Draw(Batcher& batcher, float opacity) {
    // Fetched before the tinted flag is read, because a rebuild may change that flag. A tinted
    // mesh already holds the colour, so white keeps it from being applied twice.
    const Mesh& built = mesh();
    const Color color = cache_->tinted ? kWhite : tint();
    if (color.a > 0 && !built.indices.empty()) Paint(batcher, built, color.WithAlpha(color.a * opacity));
}

void Graphic::FillMesh(Mesh& mesh) {
    mesh.AddRect(rectTransform().rect());
}

void Graphic::Paint(Batcher& batcher, const Mesh& mesh, Color tint) {
    batcher.Add(mesh, object().toWorld(), {}, tint, material_);
}

void Graphic::Rebuild() {
    Cache& cache = *cache_;
    cache.mesh.Clear();
    FillMesh(cache.mesh);
    cache.rect = rectTransform().rect();
    cache.dirty = cache.tinted = false;

    for (const auto& component : object().components()) {
        auto* effect = dynamic_cast<MeshEffect*>(component.get());
        if (!effect || !effect->live()) continue;
        // Only the first live effect finds the flag unset, so with two effects the tint is still
        // multiplied in once.
        if (!std::exchange(cache.tinted, true)) {
            for (Vertex& vertex : cache.mesh.vertices) vertex.color = Color32::From(vertex.color.ToColor() * tint());
        }
        effect->ModifyMesh(cache.mesh);
    }
}

void MeshEffect::MarkMeshDirty() const {
    if (const auto graphic = object().Get<Graphic>()) graphic->MarkMeshDirty();
}

}  // namespace engine
