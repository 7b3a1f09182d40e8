/*
 * Keeps a clamped index and puts the texture at it on the renderer's shared material.
 */
#include "kit/index/BhvTextureIndex.h"

#include "engine/render/Renderer.h"
#include "kit/index/IUIIndex.h"

namespace kit {

void BhvTextureIndex::SetIndex(int value) {
    _index = textures.empty() ? -1 : ClampIndex(value, textures.size());
    ChangeTexture();
}

void BhvTextureIndex::ChangeTexture() const {
    const auto renderer = object().Get<Renderer>();
    // The index is checked again, as the public list may have changed since, and -1 marks an empty
    // one.
    if (!renderer || _index < 0 || _index >= std::ssize(textures) || !textures[_index]) return;
    if (!renderer->sharedMaterial()) renderer->SetMaterial(Material::Create());
    renderer->sharedMaterial().SetTexture(textures[_index]);
}

}  // namespace kit
