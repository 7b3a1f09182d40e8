#pragma once

#include "ads/Floor.h"
#include "server/manager/RewardRequest.h"

namespace ads {

/// Pays what the ad layer's own screens earn for an ad.
class AdEarnings : public EarningsPort {
public:
    /// The count of offers declined in a row starts again, so no plain interstitial comes of the next decline.
    static constexpr const char* kOffers = "offers";

    void Pay(const std::string& earning) override;
};

}  // namespace ads
