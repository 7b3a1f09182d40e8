#include "engine/text/DistanceField.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include "engine/core/Math.h"
#include "engine/text/Typeface.h"

namespace engine {
namespace {

/// Four numbers that the processor works on at once.
using Lanes = float __attribute__((vector_size(16)));
constexpr int kLanes = sizeof(Lanes) / sizeof(float);

constexpr int kFull = 255;
/// Rounding leaves faint steps where two contours meet inside a shape. A true edge is far steeper.
constexpr float kLeastSlope = 64;
constexpr float kHalfPiece = 0.5f;

Lanes Load(const float* from) {
    Lanes lanes;
    std::memcpy(&lanes, from, sizeof lanes);
    return lanes;
}

bool IsOnEdge(const std::uint8_t* pixel, int width) {
    if (*pixel == 0) return false;
    return *pixel < kFull || pixel[-1] == 0 || pixel[1] == 0 || pixel[-width] == 0 || pixel[width] == 0;
}

/// Points into the shape.
Vector2 SlopeAt(const std::uint8_t* pixel, int width) {
    const auto change = [pixel](int along, int across) {
        const auto step = [&](int offset) { return static_cast<float>(pixel[offset + along] - pixel[offset - along]); };
        return step(-across) + std::numbers::sqrt2_v<float> * step(0) + step(across);
    };
    return {change(1, width), change(width, 1)};
}

/// How far along `normal` from a pixel's centre a straight edge lies that covers this share of the pixel.
float OffsetOfEdge(Vector2 normal, float covered) {
    const float major = std::max(std::abs(normal.x), std::abs(normal.y));
    const float minor = std::min(std::abs(normal.x), std::abs(normal.y));
    const float smaller = std::min(covered, 1 - covered);
    const bool cutsCorner = 2 * smaller * major < minor;
    const float offset =
        cutsCorner ? (major + minor) / 2 - std::sqrt(2 * major * minor * smaller) : (0.5f - smaller) * major;
    return covered < 0.5f ? offset : -offset;
}

}  // namespace

/// The short stretch of edge that crosses one pixel.
struct DistanceField::EdgePiece {
    int x = 0;
    int y = 0;
    /// Its middle, from the pixel's centre.
    Vector2 offset;
    Vector2 normal;
};

std::span<const std::uint8_t> DistanceField::Compute(const Coverage& coverage, int spread) {
    const int width = coverage.width;
    spread_ = spread;
    stride_ = width + kLanes;
    nearest_.assign(static_cast<std::size_t>(stride_) * coverage.height, static_cast<float>(spread * spread));
    across_.resize((2 * spread + kLanes) / kLanes * kLanes);

    for (int y = spread; y < coverage.height - spread; ++y) {
        for (int x = spread; x < width - spread; ++x) {
            const std::uint8_t* pixel = &coverage.pixels[y * width + x];
            if (!IsOnEdge(pixel, width)) continue;
            const Vector2 slope = SlopeAt(pixel, width);
            const float steepness = glm::length(slope);
            if (steepness < kLeastSlope) continue;
            const Vector2 normal = slope / steepness;
            const EdgePiece piece{x, y, normal * OffsetOfEdge(normal, static_cast<float>(*pixel) / kFull), normal};
            SpreadFar(piece);
            SpreadNear(piece);
        }
    }

    values_.resize(coverage.pixels.size());
    const float perPixel = kFull / 2.0f / static_cast<float>(spread);
    for (int y = 0; y < coverage.height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float distance = std::sqrt(nearest_[y * stride_ + x]) * perPixel;
            const bool inside = coverage.pixels[y * width + x] > kFull / 2;
            values_[y * width + x] = static_cast<std::uint8_t>((kFull + 1) / 2.0f + (inside ? distance : -distance));
        }
    }
    return values_;
}

// From afar a piece is as good as a point. This loop is where the time of a new glyph goes.
void DistanceField::SpreadFar(const EdgePiece& piece) {
    const int count = static_cast<int>(across_.size());
    float* const across = across_.data();
    for (int i = 0; i < count; ++i) {
        const float dx = static_cast<float>(i - spread_) - piece.offset.x;
        across[i] = dx * dx;
    }
    const int spread = spread_;
    const int stride = stride_;
    float* row = &nearest_[(piece.y - spread) * stride + piece.x - spread];
    for (int j = -spread; j <= spread; ++j, row += stride) {
        const float dy = static_cast<float>(j) - piece.offset.y;
        for (int i = 0; i < count; i += kLanes) {
            const Lanes before = Load(row + i);
            const Lanes squared = Load(across + i) + dy * dy;
            const Lanes least = squared < before ? squared : before;
            std::memcpy(row + i, &least, sizeof least);
        }
    }
}

// Close by, points would make the edge a string of beads.
void DistanceField::SpreadNear(const EdgePiece& piece) {
    for (int j = -1; j <= 1; ++j) {
        for (int i = -1; i <= 1; ++i) {
            const Vector2 to = Vector2(i, j) - piece.offset;
            const float away = glm::dot(to, piece.normal);
            const float along = std::abs(to.x * piece.normal.y - to.y * piece.normal.x);
            const float beyond = std::max(along - kHalfPiece, 0.0f);
            float& nearest = nearest_[(piece.y + j) * stride_ + piece.x + i];
            nearest = std::min(nearest, away * away + beyond * beyond);
        }
    }
}

}  // namespace engine
