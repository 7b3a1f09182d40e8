#pragma once

#include "platform/Floor.h"

/// This floor uses the names of the floors below it without their namespaces.
namespace foundation {
using namespace platform;
}
