#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/core/Screen.h"

namespace engine {

/// Where the virtual screen lies in a window: as large as fits, in the middle, on whole pixels.
inline Rect Letterbox(Vector2 windowSize) {
    const Vector2 room = windowSize / Screen::size();
    const Vector2 size = glm::max(glm::round(Screen::size() * std::min(room.x, room.y)), Vector2(1));
    return {glm::floor((windowSize - size) / 2.0f), size};
}

/// The size that a window opens at, on a display whose usable part is `room`.
struct OpeningSize {
    glm::ivec2 size;
    /// Whether the size asked for did not fit.
    bool shrunk = false;
};

/// Without `asked`, the virtual screen's shape, as large as fits in most of the room: a title bar needs the rest.
/// A size asked for is kept if it fits. One that does not is shrunk, keeping its shape, to that same share of the
/// room, so that it shows the virtual screen just as a window resized to it would.
inline OpeningSize SizeToOpen(std::optional<glm::ivec2> asked, glm::ivec2 room) {
    constexpr float kShareOfRoom = 0.92f;
    const Vector2 share = Vector2(room) * kShareOfRoom;
    if (!asked) return {Letterbox(share).size};
    if (asked->x <= room.x && asked->y <= room.y) return {*asked};
    const Vector2 wanted(*asked);
    const float scale = std::min(share.x / wanted.x, share.y / wanted.y);
    return {glm::max(glm::ivec2(glm::round(wanted * scale)), glm::ivec2(1)), true};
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
