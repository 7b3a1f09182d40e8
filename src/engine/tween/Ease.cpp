#include "engine/tween/Ease.h"

#include <array>

#include "engine/core/Math.h"

namespace engine {
namespace {

// Each family is given by its In curve; the Out and InOut curves are mirrored from it.

float Sine(float t) {
    return 1 - std::cos(t * kPi / 2);
}

float Quad(float t) {
    return t * t;
}

float Cubic(float t) {
    return t * t * t;
}

float Expo(float t) {
    return std::exp2(10 * (t - 1));
}

float Back(float t) {
    constexpr float kTenPercentOvershoot = 1.70158f;
    return t * t * ((kTenPercentOvershoot + 1) * t - kTenPercentOvershoot);
}

float Elastic(float t) {
    constexpr float kPeriod = 0.3f;
    return Expo(t) * std::cos((1 - t) * 2 * kPi / kPeriod);
}

/// A fall and three rebounds, each a quarter as high as the one before, played backwards.
float Bounce(float t) {
    constexpr float kFallsInWhole = 2.75f;
    float sincePeak = (1 - t) * kFallsInWhole;
    float halfWidth = 1;
    while (sincePeak > halfWidth) {
        sincePeak -= halfWidth * 1.5f;
        halfWidth /= 2;
    }
    return halfWidth * halfWidth - sincePeak * sincePeak;
}

constexpr std::array kFamilies{Sine, Quad, Cubic, Expo, Back, Elastic, Bounce};
enum Form { kIn, kOut, kInOut, kFormCount };

}  // namespace

float Eased(Ease ease, float t) {
    if (t <= 0 || t >= 1 || ease == Ease::Linear) return Clamp01(t);
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto in = kFamilies.at(index / kFormCount);
    switch (index % kFormCount) {
        case kIn:
            return in(t);
        case kOut:
            return 1 - in(1 - t);
        default:
            return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

}  // namespace engine
