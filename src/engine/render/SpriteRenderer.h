#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

/// A component that bends a sprite, by supplying the mesh on which it is drawn.
class SpriteShaper {
public:
    /// Fills the empty `mesh`, in the space of the renderer's object. If it stays empty, the sprite is drawn as usual.
    virtual void Shape(const Sprite& sprite, Mesh& mesh) = 0;

protected:
    ~SpriteShaper() = default;
};

/// Draws a sprite in the world, its pivot at the object.
class SpriteRenderer : public Behaviour<SpriteRenderer, Renderer> {
public:
    enum class DrawMode { Simple, Sliced, Tiled };

    SpriteRenderer() = default;
    explicit SpriteRenderer(Sprite shown) : sprite(std::move(shown)) {}

    Sprite sprite;
    Color color;
    DrawMode drawMode = DrawMode::Simple;
    /// In the object's units, when sliced or tiled.
    Vector2 size{1, 1};
    Ref<SpriteShaper> shaper;

    void Draw(Batcher& batcher) override;

private:
    Rect localBounds() const override;
    void AddFlat(Mesh& mesh) const;
    /// The shaper, cast to its interface once for as long as its component lives: the cast is dear, and would
    /// otherwise be made for every bent sprite in every frame.
    SpriteShaper* FindShaper();

    Transient<EntityId> shapingId_;
    Transient<SpriteShaper*> shapingAs_;
};

}  // namespace engine
