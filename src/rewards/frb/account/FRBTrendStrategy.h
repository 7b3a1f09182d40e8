#pragma once

#include <memory>

#include "rewards/frb/account/FRBData.h"

namespace rewards {

/// The grant rule: a grant is what its curve rises by over the grant's step, give or take a fifth.
class FRBTrendStrategy {
public:
    /// The next grant, never more than the curve has left. `data` becomes the curve in use, and is not moved on.
    /// A custom grant has the base of the grant before it.
    int GetValue(std::shared_ptr<const FRBTrendData> data, E_FRBTrendValue valueType);
    /// The share of the curve in use that has been handed out after `times` steps.
    float GetProgress(float times) const;
    /// The steps after which a curve has handed out `value`. An eased curve goes no further than its two ends.
    static float GetBaseTimes(const FRBTrendData& data, float value);
    /// Makes the rise of the curve in use over its next `weight` steps the base of a grant.
    void CalculateBase(float weight);
    static float StepOf(const FRBTrendData& data, E_FRBTrendValue valueType);

    // The easings and their inverses, each from [0, 1] to [0, 1].
    static float SineOut(float x);
    static float QuadOut(float x);
    static float CubicOut(float x);
    static float CircOut(float x);
    static float ArcSineOut(float y);
    static float ArcQuadOut(float y);
    static float ArcCubicOut(float y);
    static float ArcCircOut(float y);

private:
    std::shared_ptr<const FRBTrendData> curve_ = std::make_shared<FRBTrendData>();
    float _nextBase = 0;
    int _valueUsed = 0;
};

}  // namespace rewards
