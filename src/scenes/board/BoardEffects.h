#pragma once

#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "scenes/Floor.h"

namespace scenes {

/// The template of the splash where balls merge, sized for a ball of scale 1. It plays once and destroys itself.
Object& AddMergeBurst(Object& templates);
/// Colours a whole merge burst.
Material BurstMaterial(Color color);

/// The light behind a ball that the player is holding.
Object& AddHeldGlow(Object& ball);

// The templates of what the props send after their balls, each named after its pool.
Object& AddEliminateEffect(Object& templates);
Object& AddBombEffect(Object& templates);

}  // namespace scenes
