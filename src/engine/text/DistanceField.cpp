#include "engine/text/DistanceField.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <numbers>

#include "engine/core/Math.h"
#include "engine/text/Typeface.h"

namespace engine {
namespace {

/// Eight numbers that the processor works on at once.
using Lanes = std::int16_t __attribute__((vector_size(16)));
constexpr int kLanes = sizeof(Lanes) / sizeof(std::int16_t);
constexpr int kLargestSpread = 20;
/// Fixed-point steps to a square pixel: as many as let the sum of two squares fit a lane.
constexpr float kSteps = 32;

constexpr int kFull = 255;
/// Rounding leaves faint steps where two contours meet inside a shape. A true edge is far steeper.
constexpr float kLeastSlope = 64;
constexpr float kHalfPiece = 0.5f;

/// Never too small, so that a rough distance does not win over an exact one.
std::int16_t FixedSquare(float length) {
    constexpr float kMost = kLargestSpread * kLargestSpread;
    return static_cast<std::int16_t>(std::min(length * length, kMost) * kSteps + 1);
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

/// 0 along a level or upright edge that goes on to both sides: there the pieces next to it are always nearer.
glm::ivec2 ReachOf(const std::uint8_t* pixel, int width, Vector2 slope) {
    const auto runsOn = [pixel](int step) { return pixel[-step] == *pixel && pixel[step] == *pixel; };
    return {slope.x == 0 && runsOn(1) ? 0 : 1, slope.y == 0 && runsOn(width) ? 0 : 1};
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
    /// How many pixels to each side it may be the nearest piece of.
    glm::ivec2 reach;
};

std::span<const std::uint8_t> DistanceField::Compute(const Coverage& coverage, int spread) {
    const int width = coverage.width;
    stride_ = (width / kLanes + 1) * kLanes;
    const std::size_t area = static_cast<std::size_t>(stride_) * coverage.height;
    far_.assign(area, FixedSquare(kLargestSpread));
    near_.assign(area, static_cast<float>(spread * spread));

    for (int y = spread; y < coverage.height - spread; ++y) {
        for (int x = spread; x < width - spread; ++x) {
            const std::uint8_t* pixel = &coverage.pixels[y * width + x];
            if (!IsOnEdge(pixel, width)) continue;
            const Vector2 slope = SlopeAt(pixel, width);
            const float steepness = glm::length(slope);
            if (steepness < kLeastSlope) continue;
            const Vector2 normal = slope / steepness;
            const EdgePiece piece{x, y, normal * OffsetOfEdge(normal, static_cast<float>(*pixel) / kFull), normal,
                                  ReachOf(pixel, width, slope) * spread};
            SpreadFar(piece);
            SpreadNear(piece);
        }
    }

    values_.resize(coverage.pixels.size());
    const float perPixel = kFull / 2.0f / static_cast<float>(spread);
    for (int y = 0; y < coverage.height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float squared = std::min(near_[y * stride_ + x], static_cast<float>(far_[y * stride_ + x]) / kSteps);
            const float distance = std::sqrt(squared) * perPixel;
            const bool inside = coverage.pixels[y * width + x] > kFull / 2;
            values_[y * width + x] = static_cast<std::uint8_t>((kFull + 1) / 2.0f + (inside ? distance : -distance));
        }
    }
    return values_;
}

// From afar a piece is as good as a point. This loop is where the time of a new glyph goes.
void DistanceField::SpreadFar(const EdgePiece& piece) {
    const glm::ivec2 reach = piece.reach;
    const int stride = stride_;
    // All pieces use the same groups of pixels: reading across two that were just written would stall the processor.
    const int left = (piece.x - reach.x) / kLanes * kLanes;
    const int groups = (piece.x + reach.x - left) / kLanes + 1;
    std::array<Lanes, 2 * kLargestSpread / kLanes + 2> across;
    for (int group = 0; group < groups; ++group) {
        for (int lane = 0; lane < kLanes; ++lane) {
            across[group][lane] =
                FixedSquare(static_cast<float>(left + group * kLanes + lane - piece.x) - piece.offset.x);
        }
    }
    std::int16_t* row = &far_[(piece.y - reach.y) * stride + left];
    for (int j = -reach.y; j <= reach.y; ++j, row += stride) {
        const std::int16_t down = FixedSquare(static_cast<float>(j) - piece.offset.y);
        for (int group = 0; group < groups; ++group) {
            Lanes nearest;
            std::memcpy(&nearest, row + group * kLanes, sizeof nearest);
            const Lanes squared = across[group] + down;
            nearest = squared < nearest ? squared : nearest;
            std::memcpy(row + group * kLanes, &nearest, sizeof nearest);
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
            float& nearest = near_[(piece.y + j) * stride_ + piece.x + i];
            nearest = std::min(nearest, away * away + beyond * beyond);
        }
    }
}

}  // namespace engine
