#pragma once

#include "framework/Floor.h"

/// This floor uses the names of the floors below it without their namespaces.
namespace server {
using namespace framework;
}
