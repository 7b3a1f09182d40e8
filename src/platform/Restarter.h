#pragma once

#include "platform/Port.h"

namespace platform {

class Restarter : public Port<Restarter> {
public:
    /// Has the game run again from its start, in a fresh process. The present one may still finish its frame.
    virtual void Restart() {}
};

}  // namespace platform
