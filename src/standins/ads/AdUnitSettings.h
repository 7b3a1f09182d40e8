#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/json/Record.h"
#include "standins/Floor.h"

namespace standins {

/// How the stand-in network answers for one unit or placement id.
struct AdUnitSettings {
    static constexpr const char* kFill = "fill";
    static constexpr const char* kNoFill = "no-fill";
    static constexpr const char* kDisplayFails = "display-fails";

    /// The eCPM; without it, the usual price of the ad's format.
    std::optional<double> price;
    std::string outcome = kFill;
    JSON_RECORD(AdUnitSettings, (), price, outcome)
};

using AdSettings = std::map<std::string, AdUnitSettings>;

}  // namespace standins
