#pragma once

#include "game/Floor.h"

/// This floor uses the names of the floors below it without their namespaces.
namespace scenes {
using namespace game;
}
