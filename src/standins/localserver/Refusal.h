#pragma once

#include <string>

#include "standins/Floor.h"

namespace standins {

/// Thrown by an operation of the local server to answer with a failure.
struct Refusal {
    static constexpr const char* kBadRequest = "4000";
    static constexpr const char* kLogInAgain = "4001";

    /// Shown to the player, if not empty.
    std::string notice;
    std::string code = kBadRequest;
};

}  // namespace standins
