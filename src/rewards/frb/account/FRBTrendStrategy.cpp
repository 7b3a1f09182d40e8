/*
 * Works out a grant as the rise of an easing curve over one step, times the curve's whole amount,
 * varied at random and capped at what is left. `GetValue` sets `curve_` before it calls
 * `CalculateBase` and `GetProgress`, which read it. The inverse functions serve `GetBaseTimes`,
 * which turns an amount back into a position and, like `StepOf`, uses no state of the object.
 */
#include "rewards/frb/account/FRBTrendStrategy.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Random.h"

namespace rewards {
namespace {

constexpr float kQuarterTurn = std::numbers::pi_v<float> / 2;
constexpr float kLeastShare = 0.8f;
constexpr float kMostShare = 1.2f;
/// The last step also takes a remainder below this share of its base.
constexpr float kTopUpShare = 0.2f;

bool IsEnd(float share) {
    return share == 0 || share == 1;
}

}  // namespace

int FRBTrendStrategy::GetValue(std::shared_ptr<const FRBTrendData> data, E_FRBTrendValue valueType) {
    _valueUsed = data->used();
    if (_valueUsed >= data->maxValue) return 0;

    curve_ = std::move(data);
    const float step = StepOf(*curve_, valueType);
    // A custom step is 0 and would make the base 0, so the base of the previous call stays in use.
    if (valueType != E_FRBTrendValue::Custom) CalculateBase(step);

    const int left = curve_->maxValue - _valueUsed;
    // For 10000 over 1500 steps on `SineOut`, the first normal step has a base of about 10.47. The
    // draw lies between about 8.4 and 12.6, and is cut to 8 up to 12.
    const float drawn = _nextBase * Random::Range(kLeastShare, kMostShare);
    if (drawn >= static_cast<float>(left)) return left;

    const int value = static_cast<int>(drawn);
    const bool isLastStep = curve_->currentTimes + step >= curve_->maxTimes;
    // With a base of 10 and a draw of 10.3 on the last step, 11 left is granted whole, since the
    // remainder of 1 is below 2; with 13 left the grant stays 10.
    return isLastStep && _nextBase * kTopUpShare > static_cast<float>(left - value) ? left : value;
}

float FRBTrendStrategy::GetProgress(float times) const {
    // Also catches a `maxTimes` of 0 before the division below.
    if (times >= curve_->maxTimes) return 1;
    const float x = times / curve_->maxTimes;
    switch (static_cast<E_FRBTrendEasing>(curve_->easing)) {
        case E_FRBTrendEasing::SineOut:
            return SineOut(x);
        case E_FRBTrendEasing::QuadOut:
            return QuadOut(x);
        case E_FRBTrendEasing::CubicOut:
            return CubicOut(x);
        case E_FRBTrendEasing::CircOut:
            return CircOut(x);
        default:
            return x;
    }
}

float FRBTrendStrategy::GetBaseTimes(const FRBTrendData& data, float value) {
    // Avoids a division by 0: a curve with nothing to hand out counts as finished.
    if (data.maxValue == 0) return data.maxTimes;
    const float share = value / static_cast<float>(data.maxValue);
    // Credits go on after a curve is full, and the inverses have no value there.
    const float y = std::clamp(share, 0.0f, 1.0f);
    switch (static_cast<E_FRBTrendEasing>(data.easing)) {
        case E_FRBTrendEasing::SineOut:
            return ArcSineOut(y) * data.maxTimes;
        case E_FRBTrendEasing::QuadOut:
            return ArcQuadOut(y) * data.maxTimes;
        case E_FRBTrendEasing::CubicOut:
            return ArcCubicOut(y) * data.maxTimes;
        case E_FRBTrendEasing::CircOut:
            return ArcCircOut(y) * data.maxTimes;
        default:
            // Linear curves use the share before clamping, so 1200 used of 1000 over 100 steps
            // gives 120, while the eased ones stop at 100. `GetProgress` caps both at 1.
            return share * data.maxTimes;
    }
}

void FRBTrendStrategy::CalculateBase(float weight) {
    // Progress stops at 1, so a step that runs over the end yields only the part before it, and a
    // finished curve yields 0.
    const float rise = GetProgress(curve_->currentTimes + weight) - GetProgress(curve_->currentTimes);
    _nextBase = rise * static_cast<float>(curve_->maxValue);
}

float FRBTrendStrategy::StepOf(const FRBTrendData& data, E_FRBTrendValue valueType) {
    switch (valueType) {
        case E_FRBTrendValue::Big:
            return data.maxRate;
        case E_FRBTrendValue::Normal:
            return 1;
        case E_FRBTrendValue::Small:
            return data.minRate;
        default:
            return 0;
    }
}

float FRBTrendStrategy::SineOut(float x) {
    // The ends are returned as they are, so rounding in the sine cannot shift them.
    return IsEnd(x) ? x : std::sin(x * kQuarterTurn);
}

float FRBTrendStrategy::QuadOut(float x) {
    return -x * (x - 2);
}

float FRBTrendStrategy::CubicOut(float x) {
    return 1 + (x - 1) * (x - 1) * (x - 1);
}

float FRBTrendStrategy::CircOut(float x) {
    return std::sqrt(1 - (x - 1) * (x - 1));
}

float FRBTrendStrategy::ArcSineOut(float y) {
    return IsEnd(y) ? y : std::asin(y) / kQuarterTurn;
}

// Undoes `QuadOut`: a position of 0.5 gives a share of 0.75, and 0.75 leads back to 0.5.
float FRBTrendStrategy::ArcQuadOut(float y) {
    return 1 - std::sqrt(1 - y);
}

float FRBTrendStrategy::ArcCubicOut(float y) {
    return 1 - std::cbrt(1 - y);
}

// Undoes `CircOut`: 0.4 gives 0.8, and 0.8 leads back to 0.4. Above 1 the root would have a
// negative argument.
float FRBTrendStrategy::ArcCircOut(float y) {
    return 1 - std::sqrt(1 - y * y);
}

}  // namespace rewards
