#pragma once

#include "kit/Floor.h"

/// This floor uses the names of the floors below it without their namespaces.
namespace framework {
using namespace kit;
}
