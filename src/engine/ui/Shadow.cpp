#include "engine/ui/Shadow.h"

namespace engine {

void Shadow::SetEffectColor(Color color) {
    color_ = color;
    MarkMeshDirty();
}

void Shadow::SetEffectDistance(Vector2 distance) {
    distance_ = distance;
    MarkMeshDirty();
}

void Shadow::ModifyMesh(Mesh& mesh) {
    // The mesh is repeated, and the first of the two, which is drawn behind, becomes the shadow.
    const auto vertexCount = static_cast<std::uint32_t>(mesh.vertices.size());
    for (std::uint32_t i = 0; i < vertexCount; ++i) {
        mesh.vertices.push_back(mesh.vertices[i]);
        Vertex& shadow = mesh.vertices[i];
        shadow.position += Vector3(distance_, 0);
        shadow.color = Color32::From(color_.WithAlpha(color_.a * shadow.color.ToColor().a));
    }
    const std::size_t indexCount = mesh.indices.size();
    for (std::size_t i = 0; i < indexCount; ++i) mesh.indices.push_back(mesh.indices[i] + vertexCount);
}

}  // namespace engine
