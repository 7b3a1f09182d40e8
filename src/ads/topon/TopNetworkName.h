#pragma once

#include <string>

#include "ads/Floor.h"

namespace ads {

struct TopNetworkName {
    /// The name of the network behind a TopOn ad, or the id in digits if it has none.
    static std::string GetNetworkName(int network_firm_id);
};

}  // namespace ads
