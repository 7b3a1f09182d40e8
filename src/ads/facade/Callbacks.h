#pragma once

#include <functional>
#include <string>
#include <utility>

#include "ads/Floor.h"
#include "server/records/RewardRecords.h"

namespace ads {

using VoidCallback = std::function<void()>;
using OneStrParamCallback = std::function<void(const std::string&)>;
using TwoParamStrCallback = std::function<void(bool, const std::string&)>;
using TwoStrParamCallback = std::function<void(const std::string&, const std::string&, double)>;
using TwoParamStrAndDoubleCallback = TwoStrParamCallback;

/// It runs a copy, since whoever is called may well replace the callback.
template <class Callback, class... Arguments>
// NOLINTNEXTLINE(performance-unnecessary-value-param): the copy outlives the original
void InvokeIfSet(Callback callback, Arguments&&... arguments) {
    if (callback) callback(std::forward<Arguments>(arguments)...);
}

}  // namespace ads
