#pragma once

#include <memory>

#include "platform/ads/TopOnNetwork.h"
#include "standins/ads/AdSupply.h"

namespace standins {

/// Speaks for the supply as TopOn would, from the stand-ins' thread. Its user is outside the EU.
class StandInTopOn : public TopOnNetwork {
public:
    explicit StandInTopOn(std::shared_ptr<AdSupply> supply) : supply_(std::move(supply)) {}
    ~StandInTopOn() override;

    void RequestUserLocation(std::function<void(int location)> answer) override;
    void OpenDebugger() override;
    void Load(AdFormat format, const std::string& placementId, const TextMap& extras) override;
    bool IsReady(AdFormat format, const std::string& placementId) override;
    void Show(AdFormat format, const std::string& placementId) override;

private:
    TopOnAdEvent EventOf(const AdUnit& unit) const;

    std::shared_ptr<AdSupply> supply_;
};

}  // namespace standins
