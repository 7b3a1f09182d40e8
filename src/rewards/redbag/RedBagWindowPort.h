#pragma once

#include "rewards/Floor.h"
#include "server/manager/RedBagPort.h"

namespace rewards {

/// Shows the claim's grants in `UIRBGainRedBag`. In a scene without that window, a grant counts as seen at once.
class RedBagWindowPort : public RedBagPort {
public:
    Task<> Show(const RewardResponseData& grant) override;
};

}  // namespace rewards
