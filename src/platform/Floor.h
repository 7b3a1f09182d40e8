#pragma once

namespace engine {}

/// This floor uses the names of the floors below it without their namespaces.
namespace platform {
using namespace engine;
}
