#pragma once

#include <map>

#include <box2d/box2d.h>

#include "app/Floor.h"

namespace app {

/// A copy of the game's bodies, fixtures and distance joints as they now are, with nothing of the engine around them.
class BareWorld {
public:
    BareWorld();
    /// As long and as thorough as one of the game's.
    void Step();

private:
    b2Body* CopyBody(b2Body& original);
    void CopyJoint(b2DistanceJoint& original);

    b2World world_;
    std::map<const b2Body*, b2Body*> copies_;
    std::map<const void*, int> groups_;
};

}  // namespace app
