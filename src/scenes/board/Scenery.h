#pragma once

#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "scenes/Floor.h"

namespace scenes {

/// The units that the camera shows across, on a screen of any height.
inline constexpr float kWorldWidth = 5.625f;

/// The sorting layers behind the balls and in front of them.
inline constexpr const char* kBackLayer = "Default";
inline constexpr const char* kFrontLayer = "front";

/// A flat camera on the world's origin. It also puts the sorting layers in order.
Camera& AddWorldCamera(Object& root);
/// The night sky and its twinkling stars, at the orders 0 and 1 of the back layer.
void AddSky(Object& root);

Object& AddChildAt(Object& parent, std::string name, Vector2 localPosition);
SpriteRenderer& AddPicture(Object& parent, std::string name, std::string_view picture, Vector2 localPosition,
                           SortingLayer layer, int order);

}  // namespace scenes
