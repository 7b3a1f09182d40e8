#pragma once

#include "ads/facade/DrennicRPManager.h"

namespace ads {

/// The one door to the ad mediation.
struct DrennicSDKManager {
    static IDrennicRPWrapper& Instance() { return DrennicRPManager::Instance(); }
};

}  // namespace ads
