#pragma once

#include "engine/core/Object.h"
#include "scenes/Floor.h"

namespace engine {
class TextMesh;
}

namespace scenes {

/// Of balls and walls alike.
inline constexpr float kBoardFriction = 0.1f;

/// The empty lettering on a ball's face.
TextMesh& AddNumber(Object& ball);
/// The template of a `FruitBall`, at scale 1 and with all of its colliders and joints switched off.
Object& AddSoftBall(Object& templates);
/// The template of a `FruitSpriteObj`.
Object& AddPopInBall(Object& templates);

}  // namespace scenes
