#pragma once

#include "scenes/Floor.h"

/// This floor uses the names of the floors below it without their namespaces.
namespace app {
using namespace scenes;
}
