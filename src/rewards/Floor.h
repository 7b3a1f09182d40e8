#pragma once

#include "ads/Floor.h"

/// This floor uses the names of the floors below it without their namespaces.
namespace rewards {
using namespace ads;
}
