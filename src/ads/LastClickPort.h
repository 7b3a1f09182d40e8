#pragma once

#include <string>

#include "ads/Floor.h"
#include "platform/Port.h"

namespace ads {

/// What a reward claim needs of the red-bag screens above this floor.
class LastClickPort : public Port<LastClickPort> {
public:
    /// The click that asked for the ad, as "x,y"; empty if none was noted.
    virtual std::string lastC() { return {}; }
};

}  // namespace ads
