#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

struct Coverage;

/// Turns a shape's coverage into the distance to its edge. Working from pixels rather than from curves means that
/// contours which overlap leave no seam. It keeps its storage from one shape to the next.
class DistanceField {
public:
    /// One value for each pixel: 128 on the edge, 0 at `spread` pixels outside it, 255 as far inside.
    /// The shape must keep `spread` pixels, 20 at most, from the border. The result lasts until the next call.
    std::span<const std::uint8_t> Compute(const Coverage& coverage, int spread);

private:
    struct EdgePiece;

    void SpreadFar(const EdgePiece& piece);
    void SpreadNear(const EdgePiece& piece);

    int stride_ = 0;
    /// For each pixel, the square of the distance to the nearest piece of edge so far: roughly, in fixed point, and
    /// exactly for the pixels next to an edge.
    std::vector<std::int16_t> far_;
    std::vector<float> near_;
    std::vector<std::uint8_t> values_;
};

}  // namespace engine
