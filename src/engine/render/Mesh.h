#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace engine {

class Sprite;

struct Vertex {
    Vector3 position;
    /// 0 to 1 across the texture, wherever the atlas keeps it; texels from the top left on a glyph page.
    Vector2 uv;
    Color32 color;
};

inline constexpr Rect kWholeTexture{{0, 0}, {1, 1}};

/// Triangles, seen from both sides. Clearing keeps the memory, so that a mesh can be rebuilt every frame.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    void Clear();
    /// The upright rectangle around its vertices.
    Rect bounds() const;
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) { indices.insert(indices.end(), {a, b, c}); }
    /// Four corners in order around the quad, as the triangles 0 1 2 and 2 3 0.
    void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
    /// A quad with the corners lower left, upper left, upper right, lower right.
    void AddRect(const Rect& rect, const Rect& uv = kWholeTexture, Color32 color = {});
    /// Stretches the sprite's middle over `rect`. A pixel of its border measures `pixelSize`, or less where `rect` is
    /// too small for the border.
    void AddSliced(const Rect& rect, const Sprite& sprite, float pixelSize, Color32 color = {});
    /// Repeats a whole texture from the lower left of `rect`, cutting the last tiles.
    void AddTiled(const Rect& rect, Vector2 tileSize, Color32 color = {});
};

}  // namespace engine
