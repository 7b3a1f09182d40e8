/*
 * Sorts SDL's events by type and passes them on as presses, moves, text and pauses. Positions go
 * through `WindowToScreen` first, so `Input` gets the virtual screen's coordinates and not the
 * window's. Two things are remembered between events: whether the window is minimised, and which
 * finger holds which id.
 */
#include "engine/window/EventFeed.h"

#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/window/Letterbox.h"

namespace engine {
namespace {

struct KeyBinding {
    SDL_Keycode code;
    Key key;
    bool needsControl = false;
};

// A key not listed here is dropped, as is a listed letter without Control: plain letters arrive as
// `SDL_TEXTINPUT`.
constexpr KeyBinding kKeyBindings[] = {
    {SDLK_LEFT, Key::Left},     {SDLK_RIGHT, Key::Right},         {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},       {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},
    {SDLK_TAB, Key::Tab},       {SDLK_RETURN, Key::Enter},        {SDLK_KP_ENTER, Key::Enter},
    {SDLK_ESCAPE, Key::Escape}, {SDLK_a, Key::SelectAll, true},   {SDLK_c, Key::Copy, true},
    {SDLK_x, Key::Cut, true},   {SDLK_v, Key::Paste, true},
};

void TakeKey(const SDL_Keysym& pressed) {
    const bool control = pressed.mod & KMOD_CTRL;
    const auto binding = std::ranges::find(kKeyBindings, pressed.sym, &KeyBinding::code);
    if (binding == std::end(kKeyBindings) || (binding->needsControl && !control)) return;
    Input::PressKey({.key = binding->key, .shift = (pressed.mod & KMOD_SHIFT) != 0, .control = control});
}

void TakeButton(const SDL_MouseButtonEvent& event, Vector2 windowSize) {
    const Vector2 at = WindowToScreen({event.x, event.y}, windowSize);
    // The middle button reports its press alone, without a place or a release.
    if (event.button == SDL_BUTTON_MIDDLE && event.state == SDL_PRESSED) Input::PressMiddle();
    if (event.button != SDL_BUTTON_LEFT) return;
    if (event.state == SDL_PRESSED) {
        Input::Press(at);
    } else {
        Input::Release(at);
    }
}

}  // namespace

void EventFeed::Take(const SDL_Event& event, Vector2 windowSize) {
    switch (event.type) {
        case SDL_QUIT:
            return Application::Quit();
        case SDL_WINDOWEVENT:
            return TakeWindowEvent(event.window);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return TakeButton(event.button, windowSize);
        case SDL_MOUSEMOTION:
            return Input::Move(WindowToScreen({event.motion.x, event.motion.y}, windowSize));
        case SDL_MOUSEWHEEL:
            return Input::TurnWheel(event.wheel.preciseY);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            return TakeFinger(event.tfinger, windowSize);
        case SDL_KEYDOWN:
            return TakeKey(event.key.keysym);
        case SDL_TEXTINPUT:
            // The finished text takes the place of the draft, which is cleared before the text is
            // entered.
            Input::Compose({});
            return Input::PressKey({.text = event.text.text});
        case SDL_TEXTEDITING:
            return Input::Compose(event.edit.text);
        default:
            return;
    }
}

void EventFeed::TakeWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            return SetMinimised(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            return SetMinimised(false);
        default:
            return;
    }
}

void EventFeed::SetMinimised(bool minimised) {
    // Two events in a row can give the same answer, such as minimised and then hidden; only a
    // change reaches `Application`.
    if (std::exchange(minimised_, minimised) != minimised) Application::SetPaused(minimised);
}

void EventFeed::TakeFinger(const SDL_TouchFingerEvent& event, Vector2 windowSize) {
    // A touchpad's fingers are not on the screen: they move the mouse.
    if (SDL_GetNumTouchDevices() > 0 && SDL_GetTouchDeviceType(event.touchId) > SDL_TOUCH_DEVICE_DIRECT) return;
    // SDL gives a finger's place as a share of the window: 0.5 in a width of 800 is 400.
    const Vector2 at = WindowToScreen(Vector2(event.x, event.y) * windowSize, windowSize);
    auto slot = std::ranges::find(fingers_, std::optional(event.fingerId));
    if (slot == fingers_.end()) {
        // A move or a lift of a finger that holds no slot has no press to belong to.
        if (event.type != SDL_FINGERDOWN) return;
        // The lowest free slot is taken. With fingers in 0 and 1, lifting the first frees 0 for
        // the next finger, while the second keeps 1.
        slot = std::ranges::find_if(fingers_, [](const auto& finger) { return !finger; });
        // Growing may move the vector's memory, so the iterator is taken anew.
        if (slot == fingers_.end()) slot = fingers_.emplace(slot);
        *slot = event.fingerId;
    }
    const int id = static_cast<int>(slot - fingers_.begin());
    if (event.type == SDL_FINGERDOWN) return Input::Press(at, id);
    if (event.type == SDL_FINGERMOTION) return Input::Move(at, id);
    Input::Release(at, id);
    // Emptied and not erased: erasing would shift the ids of the fingers still down.
    slot->reset();
}

}  // namespace engine
