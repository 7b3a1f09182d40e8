#pragma once

#include "rewards/Floor.h"

/// This floor uses the names of the floors below it without their namespaces.
namespace game {
using namespace rewards;
}
