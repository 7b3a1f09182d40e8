#pragma once

#include "foundation/Floor.h"

/// This floor uses the names of the floors below it without their namespaces.
namespace kit {
using namespace foundation;
}
