/*
 * Builds triangle lists out of quads. `AddSliced` and `AddTiled` cut their rectangle into cells
 * and pass each to `AddRect`, which makes four corners for `AddQuad`. All of them append, so
 * several shapes can share a mesh until `Clear`.
 */
#include "engine/render/Mesh.h"

#include <array>

#include "engine/render/Sprite.h"

namespace engine {
namespace {

/// Tiles grow rather than exceed this many along an axis.
constexpr float kMaxTiles = 128;

/// The four lines that cut one axis of a sliced picture.
struct Cuts {
    std::array<float, 4> at;
    std::array<float, 4> uv;
};

Cuts Cut(float start, float length, float low, float high, float pixels, float pixelSize) {
    // With start 0, length 100, borders 10 and 20, 50 pixels and pixel size 1, the lines lie at 0,
    // 10, 80 and 100, and at 0, 0.2, 0.6 and 1 in the texture.
    return {{start, start + low * pixelSize, start + length - high * pixelSize, start + length},
            {0, low / pixels, 1 - high / pixels, 1}};
}

}  // namespace

void Mesh::Clear() {
    vertices.clear();
    indices.clear();
}

Rect Mesh::bounds() const {
    // Without vertices there is no front to start from.
    if (vertices.empty()) return {};
    Vector2 low = vertices.front().position, high = low;
    for (const Vertex& vertex : vertices) {
        low = glm::min(low, Vector2(vertex.position));
        high = glm::max(high, Vector2(vertex.position));
    }
    return Rect::Between(low, high);
}

void Mesh::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    // Taken before the insertion, since the indices count from the vertices already there.
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c, d});
    indices.insert(indices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
}

void Mesh::AddRect(const Rect& rect, const Rect& uv, Color32 color) {
    const auto corner = [&](Vector2 at) {
        return Vertex{{rect.min + rect.size * at, 0}, uv.min + uv.size * at, color};
    };
    AddQuad(corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0}));
}

void Mesh::AddSliced(const Rect& rect, const Sprite& sprite, float pixelSize, Color32 color) {
    const Border border = sprite.border();
    if (border == Border{}) return AddRect(rect, kWholeTexture, color);

    // Both axes shrink alike, so that round corners stay round.
    const Vector2 rim{border.left + border.right, border.bottom + border.top};
    for (const int axis : {0, 1}) {
        // Borders of 30 pixels in a width of 15 bring the pixel size down to 0.5, so the outer
        // columns just meet. A negative extent counts as 0.
        if (rim[axis] > 0) pixelSize = std::min(pixelSize, std::max(rect.size[axis], 0.0f) / rim[axis]);
    }
    const Cuts x = Cut(rect.min.x, rect.size.x, border.left, border.right, sprite.size().x, pixelSize);
    const Cuts y = Cut(rect.min.y, rect.size.y, border.bottom, border.top, sprite.size().y, pixelSize);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect cell = Rect::Between({x.at[column], y.at[row]}, {x.at[column + 1], y.at[row + 1]});
            // Drops the cells of a missing border, and the middle when the borders use up the
            // whole extent.
            if (cell.size.x <= 0 || cell.size.y <= 0) continue;
            AddRect(cell, Rect::Between({x.uv[column], y.uv[row]}, {x.uv[column + 1], y.uv[row + 1]}), color);
        }
    }
}

void Mesh::AddTiled(const Rect& rect, Vector2 tileSize, Color32 color) {
    if (rect.size.x <= 0 || rect.size.y <= 0) return;
    // A width of 1000 with tiles of 5 gets tiles of 1000 / 128 = 7.8125. As the rectangle has a
    // positive size here, this also keeps a tile size of 0 out of the division below.
    tileSize = glm::max(tileSize, rect.size / kMaxTiles);
    const Vector2 tiles = rect.size / tileSize;
    for (Vector2 tile{0, 0}; tile.y < tiles.y; ++tile.y) {
        for (tile.x = 0; tile.x < tiles.x; ++tile.x) {
            // With 2.5 tiles across, the third shows 0.5: half the width, and the texture up to
            // 0.5, so the picture is cut and not squeezed.
            const Vector2 shown = glm::min(tiles - tile, Vector2(1));
            AddRect({rect.min + tile * tileSize, shown * tileSize}, {{0, 0}, shown}, color);
        }
    }
}

}  // namespace engine
