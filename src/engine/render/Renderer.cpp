/*
 * Keeps the list of enabled renderers, which `OnEnable` and `OnDisable` maintain, and holds what
 * renderers share: the cached sorting group, the choice between shared and own material, and world
 * bounds.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Lasting.h"
#include "engine/core/Object.h"
#include "engine/render/Mesh.h"

namespace engine {

std::span<Renderer* const> Renderer::all() {
    return Lasting<std::vector<Renderer*>>();
}

void Renderer::OnEnable() {
    Sorted::OnEnable();
    group_->reset();
    Lasting<std::vector<Renderer*>>().push_back(this);
}

void Renderer::OnDisable() {
    std::erase(Lasting<std::vector<Renderer*>>(), this);
}

void Renderer::OnParentChanged(bool /*keptWorldPlace*/) {
    group_->reset();
}

const SortingGroup* Renderer::group() {
    // An empty optional means not yet searched; one holding an empty reference means searched
    // without success, which spares a new search at each draw.
    if (!group_->has_value()) group_->emplace(object().GetAbove<SortingGroup>());
    const SortingGroup* found = group_->value().Get();
    // Checked at each call, so a group that stops being live loses its effect while the cache
    // stays.
    return found && found->live() ? found : nullptr;
}

const Material& Renderer::material() {
    if (!*ownsMaterial_) material_ = material_.Copy();
    ownsMaterial_ = true;
    return material_;
}

void Renderer::SetMaterial(Material material) {
    material_ = std::move(material);
    ownsMaterial_ = false;
}

Rect Renderer::bounds() const {
    const Rect local = localBounds();
    const Affine& toWorld = object().toWorld();
    // The absolute axes give the extent of the turned box: a size of 4 by 2 turned by 90 degrees
    // becomes 2 by 4.
    const Vector2 size = glm::abs(toWorld.x * local.size.x) + glm::abs(toWorld.y * local.size.y);
    return {Vector2(toWorld.Point({local.center(), 0})) - size / 2.0f, size};
}

Mesh& Renderer::ScratchMesh() {
    Mesh& mesh = Lasting<Mesh>();
    mesh.Clear();
    return mesh;
}

}  // namespace engine
