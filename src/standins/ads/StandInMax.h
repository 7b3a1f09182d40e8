/*
 * Declares a MAX network that holds no ad state of its own: loading, readiness and showing are all
 * asked of the supply.
 */
#pragma once

#include <memory>

#include "platform/ads/MaxNetwork.h"
#include "standins/ads/AdSupply.h"

namespace standins {

/// Speaks for the supply as MAX would.
class StandInMax : public MaxNetwork {
public:
    explicit StandInMax(std::shared_ptr<AdSupply> supply) : supply_(std::move(supply)) {}

    void Start() override { AnnounceStart(); }
    void OpenDebugger() override;
    void Load(AdFormat format, const std::string& unitId) override;
    bool IsReady(AdFormat format, const std::string& unitId) override;
    void Show(AdFormat format, const std::string& unitId, const std::string& customData) override;
    // Creating an ad is the same as loading it, and is answered through the same loaded and failed
    // events.
    void Create(AdFormat format, const std::string& unitId) override { Load(format, unitId); }

private:
    Task<> AnnounceStart();
    MaxAdInfo InfoOf(const AdUnit& unit) const;

    std::shared_ptr<AdSupply> supply_;
};

}  // namespace standins
