/*
 * Numbers the kinds of prop; the save's key names follow this order.
 */
#pragma once

#include "game/Floor.h"

namespace game {

enum class E_PropType { Other, Eliminate, RainBall, BombBall };

}  // namespace game
