#pragma once

#include <functional>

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

    /// How to answer the screen that waits for the latest rewarded request, or nothing if no screen waits for it. A
    /// claim takes it as its ad ends, so that a request made meanwhile, such as the red bag's second grant, is not
    /// answered in its place.
    virtual std::function<void(bool success)> GameCallback() { return {}; }
    /// Tells the latest rewarded request, if there is one, how its claim ended.
    virtual void OnCoinVideoCallback(bool /*success*/, const std::optional<RewardResponseData>& /*answer*/) {}

    virtual std::string GetAdPlacement_idInterAd() { return {}; }
    virtual std::string GetAdPlacement_idRewardAd() { return {}; }
    virtual std::string GetAdPlacement_idBannerAd() { return {}; }

    /// The pacing lets a plain interstitial through.
    virtual bool PassLvNeedShowRBAD() { return false; }
    virtual void ShowInterAd() {}
};

}  // namespace server
