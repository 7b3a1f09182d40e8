#pragma once

#include "platform/Port.h"
#include "server/records/RewardRecords.h"

namespace server {

/// What the start-up and the reward claim need of the ad layer above them.
class AdsPort : public Port<AdsPort> {
public:
    /// Starts the networks from the saved strategy.
    virtual void Init() {}
    // Each starts one network late, once a strategy brings its key.
    virtual void MaxInitOpenAd() {}
    virtual void TopOnInit() {}

    virtual std::string GetAdPlacement_idInterAd() { return {}; }
    virtual std::string GetAdPlacement_idRewardAd() { return {}; }
    virtual std::string GetAdPlacement_idBannerAd() { return {}; }

    /// The pacing lets a plain interstitial through.
    virtual bool PassLvNeedShowRBAD() { return false; }
    virtual void ShowInterAd() {}
};

}  // namespace server
