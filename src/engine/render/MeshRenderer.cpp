/*
 * Hands the mesh over unchanged, leaving its placement to the object's transform.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/Object.h"
#include "engine/render/Batcher.h"

namespace engine {

void MeshRenderer::Draw(Batcher& batcher) {
    batcher.Add(mesh, object().toWorld(), {}, kWhite, sharedMaterial());
}

}  // namespace engine
