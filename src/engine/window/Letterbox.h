#pragma once

#include "engine/core/Math.h"
#include "engine/core/Screen.h"

namespace engine {

/// Where the virtual screen lies in a window: as large as fits, in the middle, on whole pixels.
inline Rect Letterbox(Vector2 windowSize) {
    const Vector2 room = windowSize / Screen::size();
    const Vector2 size = glm::max(glm::round(Screen::size() * std::min(room.x, room.y)), Vector2(1));
    return {glm::floor((windowSize - size) / 2.0f), size};
}

/// From a window's coordinates, counted from its top left, to the virtual screen's. The bars lie beyond its edges.
inline Vector2 WindowToScreen(Vector2 point, Vector2 windowSize) {
    const Rect shown = Letterbox(windowSize);
    return (Vector2(point.x, windowSize.y - point.y) - shown.min) / shown.size * Screen::size();
}

/// The way back from `WindowToScreen`.
inline Vector2 ScreenToWindow(Vector2 point, Vector2 windowSize) {
    const Rect shown = Letterbox(windowSize);
    const Vector2 fromBottom = shown.min + point / Screen::size() * shown.size;
    return {fromBottom.x, windowSize.y - fromBottom.y};
}

}  // namespace engine
