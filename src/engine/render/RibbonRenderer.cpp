/*
 * Turns a path of world points into a textured band. `Build` measures the path, then walks its
 * segments and cuts each at the tile borders, with width and colour following the distance from
 * the start. Both `bounds` and `Draw` build the band anew in the shared scratch mesh, so neither
 * depends on the other having run.
 */
#include "engine/render/RibbonRenderer.h"

#include "engine/render/Batcher.h"

namespace engine {
namespace {

/// Tiles grow rather than exceed this many.
constexpr float kMaxRibbonTiles = 512;
constexpr float kLeastLength = 1e-4f;

/// The unit vector across the band at one of its points.
Vector3 Across(std::span<const Vector3> points, std::size_t index) {
    // Runs from the previous point to the next, so two segments share one edge at their joint. At
    // either end the point itself stands in for the missing neighbour.
    const Vector2 along = points[std::min(index + 1, points.size() - 1)] - points[index > 0 ? index - 1 : 0];
    return {Normalized(Vector2(-along.y, along.x)), 0};
}

}  // namespace

void RibbonRenderer::Build(Mesh& mesh) const {
    const std::span<const Vector3> points = path();
    float length = 0;
    for (std::size_t i = 1; i < points.size(); ++i) length += glm::distance(points[i - 1], points[i]);
    // Fewer than two points give length 0 and add nothing. The negated comparison also turns away
    // NaN, which would pass `length <= kLeastLength`.
    if (!(length > kLeastLength) || std::isinf(length)) return;
    // A length of 1024 with tiles of 1 gets tiles of 2. Without a tile length the texture spans
    // the whole path once.
    const float tile = tileLength > 0 ? std::max(tileLength, length / kMaxRibbonTiles) : length;

    float start = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const float end = start + glm::distance(points[i - 1], points[i]);
        const Vector3 acrossStart = Across(points, i - 1), acrossEnd = Across(points, i);
        // Each tile gets quads of its own, which keeps its texture in the atlas.
        for (float number = std::floor(start / tile); number * tile < end; ++number) {
            const auto edge = [&](float distance, float side) {
                const float t = InverseLerp(start, end, distance), whole = distance / length;
                const Vector3 offset = Lerp(acrossStart, acrossEnd, t) * Lerp(startWidth, endWidth, whole);
                // The clamp keeps rounding at a tile's border from reaching outside the texture.
                return Vertex{Lerp(points[i - 1], points[i], t) + offset * (side - 0.5f),
                              {Clamp01(distance / tile - number), side},
                              Color32::From(colorGradient.Evaluate(whole))};
            };
            // With tiles of 2, a segment from 3 to 5 starts in tile 1 and yields the pieces 3 to 4
            // and 4 to 5, textured from 0.5 to 1 and from 0 to 0.5.
            const float from = std::max(start, number * tile), to = std::min(end, (number + 1) * tile);
            // Repeated points make a segment without length, which is skipped here before `edge`
            // would interpolate over it.
            if (from < to) mesh.AddQuad(edge(from, 0), edge(from, 1), edge(to, 1), edge(to, 0));
        }
        start = end;
    }
}

Rect RibbonRenderer::bounds() const {
    Mesh& mesh = ScratchMesh();
    Build(mesh);
    return mesh.bounds();
}

void RibbonRenderer::Draw(Batcher& batcher) {
    Mesh& mesh = ScratchMesh();
    Build(mesh);
    // The points are in world units already, so the object's transform must not be applied.
    batcher.Add(mesh, {}, {}, kWhite, sharedMaterial());
}

}  // namespace engine
