#pragma once

#include "ads/facade/Callbacks.h"
#include "server/manager/RewardRequest.h"

namespace ads {

/// A rewarded request: its id, whom it answers and what its screen earns. A caller's callback hears a grant as it
/// comes, an awaiting screen hears yes once the grant has been seen, and both hear no for any failure, with a toast
/// that says why. Each is told once.
class RewardedRequest : public RewardRequest {
public:
    RewardedRequest(std::string earning, CoinsChangedCallback callBack, std::function<void(bool)> wait);

    /// MAX's custom data and its claims carry it as `atid`.
    const std::string id;

    void Granted(const RewardResponseData& answer) override;
    void End(bool success, const std::optional<RewardResponseData>& answer) override;

private:
    CoinsChangedCallback callBack_;
    std::function<void(bool)> wait_;
    bool ended_ = false;
};

}  // namespace ads
