#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

/// A finger, or the mouse with its left button, in this frame. A quick tap is both `pressed` and `released`.
struct Touch {
    int fingerId = 0;
    /// In the virtual screen's pixels.
    Vector2 position;
    /// How far it has moved since the last frame.
    Vector2 delta;
    bool down = false;
    bool pressed = false;
    bool released = false;
};

enum class Key { Text, Left, Right, Home, End, Backspace, Delete, Tab, Enter, Escape, SelectAll, Copy, Cut, Paste };

/// One editing key, or for `Key::Text` a piece of typed text.
struct KeyPress {
    Key key = Key::Text;
    std::string text;
    bool shift = false;
    bool control = false;
};

/// What the player has done since the last frame. The window, or a test, feeds it between frames.
class Input {
public:
    static constexpr int kMouse = -1;

    /// The first finger or the mouse. It keeps its position while it is up.
    static const Touch& pointer();
    /// Every finger, and the mouse, that is down or was released in this frame, oldest first.
    static std::span<const Touch> touches();
    /// Notches turned; positive is away from the user.
    static float wheel();
    /// The mouse's middle button has gone down.
    static bool middlePressed();
    static std::span<const KeyPress> keys();
    /// What an input method has composed and not yet committed.
    static std::string_view composition();

    /// When off, a second finger is ignored.
    static inline bool multiTouch = true;
    /// In units of gravity.
    static inline Vector3 acceleration{0, -1, 0};

    static void Press(Vector2 position, int fingerId = kMouse);
    static void Move(Vector2 position, int fingerId = kMouse);
    static void Release(Vector2 position, int fingerId = kMouse);
    static void TurnWheel(float notches);
    static void PressMiddle();
    static void PressKey(KeyPress key);
    static void Compose(std::string text);

    static void EndFrame();
};

}  // namespace engine
