/*
 * Stateless numeric helpers for mapping, snapping, wrapping and averaging. The three snap
 * functions differ only in the rounding function they pass to `Snap`.
 */
#include "foundation/math/MathTool.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numeric>

namespace foundation::MathTool {
namespace {

// The highest power of two that an int can hold, so the result of `bit_ceil` still fits when cast
// back.
constexpr int kLargestPowerOfTwo = 1 << 30;

float Snap(float input, float gap, float start, float (*round)(float)) {
    // With gap 5 and start 2, rounding 9 to the nearest gives 2 + 5 * round(1.4) = 7.
    return gap == 0 ? input : start + gap * round((input - start) / gap);
}

}  // namespace

float Map(float x, float xMin, float xMax, float yMin, float yMax) {
    // The two ends of the source range must differ; the int form checks that before it calls this.
    return (x - xMin) * (yMax - yMin) / (xMax - xMin) + yMin;
}

int Map(int x, int xMin, int xMax, int yMin, int yMax) {
    if (xMin == xMax) return yMin;
    const auto real = [](int value) { return static_cast<float>(value); };
    return static_cast<int>(std::lrint(Map(real(x), real(xMin), real(xMax), real(yMin), real(yMax))));
}

double Lerp(double a, double b, double t) {
    return std::lerp(a, b, std::clamp(t, 0.0, 1.0));
}

int GetNextPowerOfTwo(int value) {
    return static_cast<int>(std::bit_ceil(static_cast<unsigned>(std::clamp(value, 1, kLargestPowerOfTwo))));
}

float MapScaler(float value) {
    // Opposite steps give reciprocal factors: 3 gives 4 and -3 gives 1/4.
    return value > 0 ? value + 1 : 1 / (1 - value);
}

float SnapTo(float input, float gap, float start) {
    return Snap(input, gap, start, rintf);
}

float SnapToFloor(float input, float gap, float start) {
    return Snap(input, gap, start, floorf);
}

float SnapToCeil(float input, float gap, float start) {
    return Snap(input, gap, start, ceilf);
}

int Wrap(int value, int min, int max) {
    if (max <= min) return 0;
    // 64 bits keep the subtractions from overflowing. The remainder takes the sign of the
    // dividend, so a negative one counts back from `max`: -1 in [0, 5) gives 4.
    const std::int64_t rest = (std::int64_t{value} - min) % (std::int64_t{max} - min);
    return static_cast<int>(rest + (rest < 0 ? max : min));
}

float Percent(float a, float b, float start) {
    if (a > b || start > b) return 1;
    return a < start ? 0 : (a - start) / b;
}

float Average(std::span<const float> arr) {
    return std::accumulate(arr.begin(), arr.end(), 0.0f) / static_cast<float>(arr.size());
}

int Average(std::span<const int> arr) {
    if (arr.empty()) return 0;
    // The wide sum does not overflow on large values, and the signed count keeps a negative sum
    // negative in the division.
    return static_cast<int>(std::accumulate(arr.begin(), arr.end(), std::int64_t{0}) / std::ssize(arr));
}

}  // namespace foundation::MathTool
