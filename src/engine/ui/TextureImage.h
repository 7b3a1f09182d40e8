#pragma once

#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// Stretches a chosen part of a texture over its rectangle.
class TextureImage : public Behaviour<TextureImage, Graphic> {
public:
    TextureImage() = default;
    explicit TextureImage(Texture shown) : texture(std::move(shown)) {}

    Texture texture;

    /// The part that is shown, in texture coordinates. Beyond 0 to 1 the texture repeats.
    const Rect& uvRect() const { return uvRect_; }
    void SetUvRect(const Rect& uvRect);

private:
    void FillMesh(Mesh& mesh) override;
    void Paint(Batcher& batcher, const Mesh& mesh, Color tint) override;

    Rect uvRect_ = kWholeTexture;
};

}  // namespace engine
