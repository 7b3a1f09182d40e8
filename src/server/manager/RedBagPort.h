#pragma once

#include "engine/core/Task.h"
#include "platform/Port.h"
#include "server/records/RewardRecords.h"

namespace server {

/// What the reward claim needs of the popup that shows a grant.
class RedBagPort : public Port<RedBagPort> {
public:
    /// Opens the popup on `grant`, or adds `grant` to the open one, and brings it up above every other window. Ends
    /// when the player closes the popup that holds this grant.
    virtual Task<> Show(const RewardResponseData& /*grant*/) { return {}; }
};

}  // namespace server
