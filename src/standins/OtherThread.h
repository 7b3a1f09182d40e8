#pragma once

#include <functional>

#include "standins/Floor.h"

namespace standins {

/// The thread on which stand-ins answer, since the services that they stand in for do not answer on the game's.
class OtherThread {
public:
    /// Actions run one after the other, in the order posted.
    static void Post(std::function<void()> action);
    /// Returns once everything posted so far has run.
    static void CatchUp();
};

}  // namespace standins
