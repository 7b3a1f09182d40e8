#pragma once

#include <string>
#include <vector>

#include "engine/json/Record.h"
#include "rewards/Floor.h"

namespace rewards {

/// The kind of a grant, which decides how far it moves along its curve.
enum class E_FRBTrendValue { Big, Normal, Small, Custom };
enum class E_FRBTrendEasing { Linear, SineOut, QuadOut, CubicOut, CircOut };
enum class E_FRBDataType { Fixed, Trend };

/// A curve that hands out `maxValue` over `maxTimes` steps, and how far it has come.
struct FRBTrendData {
    std::string key;
    float maxTimes = 0;
    float currentTimes = 0;
    int maxValue = 0;
    int currentValue = 0;
    /// Reserved, but not credited yet.
    int predeterminedValue = 0;
    /// An `E_FRBTrendEasing`; any other number is linear.
    int easing = 0;
    // The steps that a big and a small grant take.
    float maxRate = 1;
    float minRate = 1;
    JSON_RECORD(FRBTrendData, (), key, maxTimes, currentTimes, maxValue, currentValue, predeterminedValue, easing,
                maxRate, minRate)

    int used() const { return currentValue + predeterminedValue; }
};

/// Set amounts, and the state of each.
struct FRBFixedData {
    std::string key;
    std::vector<int> itemList;
    std::vector<int> itemStateList;
    JSON_RECORD(FRBFixedData, (), key, itemList, itemStateList)
};

struct FRBData {
    std::vector<FRBTrendData> trendDatas;
    std::vector<FRBFixedData> fixedDatas;
    JSON_RECORD(FRBData, (), trendDatas, fixedDatas)
};

}  // namespace rewards
