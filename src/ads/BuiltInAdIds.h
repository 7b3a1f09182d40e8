#pragma once

#include <string>

#include "ads/Floor.h"
#include "engine/core/Lasting.h"
#include "engine/json/Record.h"

namespace ads {

/// The ids that serve until a strategy names others. The app fills in `Current` before the networks start.
struct BuiltInAdIds {
    static BuiltInAdIds& Current() { return Lasting<BuiltInAdIds>(); }

    std::string maxAppOpenUnit = "9e41b7a0c3d58f62";
    std::string bigoApp = "10000001";
    std::string bigoInterstitialSlot = "10000001-20000001";
    std::string bigoRewardedSlot = "10000001-20000002";
    JSON_RECORD(BuiltInAdIds, (), maxAppOpenUnit, bigoApp, bigoInterstitialSlot, bigoRewardedSlot)
};

}  // namespace ads
