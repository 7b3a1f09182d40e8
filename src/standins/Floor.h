#pragma once

#include "server/Floor.h"

/// This floor uses the names of the floors below it without their namespaces.
namespace standins {
using namespace server;
}
