#pragma once

#include "ads/facade/AdEarnings.h"
#include "game/props/E_PropType.h"

namespace game {

/// Pays the props that an ad earns, besides what the ad layer's screens earn.
class PropEarnings : public ads::AdEarnings {
public:
    /// The ad's props of one kind.
    static std::string Of(E_PropType type);

    void Pay(const std::string& earning) override;
};

}  // namespace game
