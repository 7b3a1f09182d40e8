#pragma once

#include "ads/LastClickPort.h"
#include "rewards/fly/DNRpCtr.h"

namespace rewards {

/// Gives each claim the click that the scene's `DNRpCtr` has noted.
class NotedClickPort : public LastClickPort {
public:
    std::string lastC() override { return DNRpCtr::I ? DNRpCtr::I->lastC : std::string(); }
};

}  // namespace rewards
