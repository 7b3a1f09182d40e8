/*
 * Advances the phase `i` by the frame's share of a period, multiplies the wave there by `mag` and
 * passes the product to `UpdateFromPhase`. `Init` sets phase and magnitude and clears the centres
 * before `AfterInit` lets the subclass take its own.
 */
#include "kit/waves/SineBase.h"

#include "engine/core/Clock.h"
#include "engine/core/Random.h"

namespace kit {
namespace {

constexpr float _2pi = 2 * kPi;
constexpr float _pi_2 = kPi / 2;
constexpr float _3pi_2 = 3 * kPi / 2;

/// A wave without a spread draws nothing, so that decorating a scene leaves the game of a seed as it is.
float RandomPartOf(float spread) {
    return spread == 0 ? 0 : Random::Range(0.0f, 1.0f) * spread;
}

// Expects 0 to 2 pi: it climbs to 1 at pi / 2, falls to -1 at 3 pi / 2 and is back at 0 at the
// end.
float Triangle(float x) {
    if (x <= _pi_2) return x / _pi_2;
    if (x <= _3pi_2) return 1 - 2 * (x - _pi_2) / kPi;
    return (x - _3pi_2) / _pi_2 - 1;
}

}  // namespace

void SineBase::SetMagnitude(float magnitude) {
    _magnitude = magnitude;
    mag = magnitude + RandomPartOf(magnitudeRandom);
}

void SineBase::Init() {
    // An offset of 1 in a period of 4 starts at pi / 2, the sine's peak.
    i = period == 0 ? 0 : _2pi * (periodOffset + RandomPartOf(periodOffsetRandom)) / period;
    SetMagnitude(_magnitude);
    initialValue = initialValue2 = 0;
    AfterInit();
}

void SineBase::setPase(float x) {
    i = std::fmod(x * _2pi, _2pi);
    _UpdateFromPhase();
}

void SineBase::_UpdateFromPhase() {
    value = WaveFunc(i) * mag;
    UpdateFromPhase(value);
}

float SineBase::WaveFunc(float x) const {
    x = std::fmod(x, _2pi);
    switch (wave) {
        case Wave::sine:
            return std::sin(x);
        case Wave::triangle:
            return Triangle(x);
        case Wave::sawtooth:
            return 2 * x / _2pi - 1;
        case Wave::reverseSawtooth:
            return 1 - 2 * x / _2pi;
        case Wave::square:
            return x < kPi ? -1 : 1;
    }
    return 0;
}

void SineBase::OnFrame() {
    // While time stands still nothing is written, so a change made by others stays.
    if (Clock::delta() == 0) return;
    i = period == 0 ? 0 : std::fmod(i + _2pi * Clock::delta() / period, _2pi);
    _UpdateFromPhase();
}

}  // namespace kit
