#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Texture.h"
#include "kit/Floor.h"

namespace kit {

/// Picks a texture from a list for the material of its object's renderer, and so for all that share that material.
class BhvTextureIndex : public Behaviour<BhvTextureIndex> {
public:
    /// An empty entry leaves the material as it is.
    std::vector<Texture> textures;

    int index() const { return _index; }
    /// Clamps, keeps and shows it. With an empty list it becomes -1.
    void SetIndex(int value);
    /// Shows the texture at the index.
    void ChangeTexture() const;

private:
    int _index = 0;
};

}  // namespace kit
