#pragma once

#include "game/Floor.h"

namespace game {

/// The physics layers of the board: a ball's main object, its ring nodes, and the walls with the floor.
struct BoardLayers {
    static constexpr int fruit = 3;
    static constexpr int fruitSpring = 6;
    static constexpr int Wall = 7;
};

/// Marks a wall that a falling ball may graze without having landed.
inline constexpr const char* kEdgeTag = "Edge";
/// The sorting layer of the balls and their trails.
inline constexpr const char* kFruitSortingLayer = "fruit";

}  // namespace game
