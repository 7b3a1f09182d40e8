#pragma once

#include <memory>

#include "platform/Port.h"
#include "server/records/RewardRecords.h"

namespace server {

/// One rewarded request, as the claim of its ad sees it. The ad layer makes one for each request; the ad that it shows,
/// that ad's claim and every way in which they fail answer it, and no other.
class RewardRequest {
public:
    RewardRequest() = default;
    explicit RewardRequest(std::string earning) : earning(std::move(earning)) {}
    virtual ~RewardRequest() = default;

    /// What its screen earns, in the words of `EarningsPort`; empty where the screen earns nothing but the grant.
    std::string earning;

    /// The claim is granted, and what the screen earns has been paid. Before the grant is shown.
    virtual void Granted(const RewardResponseData& /*answer*/) {}
    /// Yes once its grant has been seen, or as its ad ends while earning is off; no for every failure. Called once.
    virtual void End(bool /*success*/, const std::optional<RewardResponseData>& /*answer*/) {}
};

/// Pays what a screen earns for an ad, from the words in which its request noted that. A claim pays at its grant, also
/// where the grant comes to a later launch, so the words are saved with a claim that is under way. What it pays is
/// saved before it returns, whatever screen is open.
class EarningsPort : public Port<EarningsPort> {
public:
    virtual void Pay(const std::string& /*earning*/) {}
};

}  // namespace server
