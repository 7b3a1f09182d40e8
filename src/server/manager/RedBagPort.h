#pragma once

#include "engine/core/Task.h"
#include "platform/Port.h"
#include "server/Floor.h"

namespace server {

/// What the reward claim needs of the popup that shows a grant.
class RedBagPort : public Port<RedBagPort> {
public:
    virtual bool IsOpen() { return false; }
    /// Opens it on the grant in `DNGameManager::rewardResponseData`.
    virtual void Open() {}
    /// Ends when the player closes it.
    virtual Task<> Closed() { co_return; }
};

}  // namespace server
