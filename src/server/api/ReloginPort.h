#pragma once

#include "platform/Port.h"
#include "server/Floor.h"

namespace server {

/// Starts a re-login for a call that finds no token and no login under way. The app installs the manager's.
class ReloginPort : public Port<ReloginPort> {
public:
    virtual void Relogin() {}
};

}  // namespace server
