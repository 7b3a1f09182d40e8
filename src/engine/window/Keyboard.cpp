/*
 * Connects text fields to SDL's text input and clipboard. Each call first asks `OpenWindow`, and
 * without a window the text kept in `OwnClipboard` stands in for the desktop's.
 */
#include "engine/window/Keyboard.h"

#include "engine/core/Lasting.h"
#include "engine/window/GlWindow.h"
#include "engine/window/Letterbox.h"

namespace engine {
namespace {

struct OwnClipboard {
    std::string text;
};

/// The game's window, if one is open.
SDL_Window* OpenWindow() {
    SDL_Window* window = SDL_WasInit(SDL_INIT_VIDEO) ? SDL_GL_GetCurrentWindow() : nullptr;
    // A hidden window, such as the one that screenshots are drawn with, counts as none.
    return window && !(SDL_GetWindowFlags(window) & SDL_WINDOW_HIDDEN) ? window : nullptr;
}

}  // namespace

void Keyboard::StartTextInput(const Rect& field) {
    SDL_Window* window = OpenWindow();
    if (!window) return;
    // The virtual screen's y points up and the window's down, so the top edge is at `max().y`.
    const glm::ivec2 topLeft = ScreenToWindow({field.min.x, field.max().y}, WindowSize(window));
    const glm::ivec2 bottomRight = ScreenToWindow({field.max().x, field.min.y}, WindowSize(window));
    const SDL_Rect place{topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
    SDL_SetTextInputRect(&place);
    SDL_StartTextInput();
}

void Keyboard::StopTextInput() {
    if (OpenWindow()) SDL_StopTextInput();
}

std::string Keyboard::clipboard() {
    if (!OpenWindow()) return Lasting<OwnClipboard>().text;
    // SDL allocates this text, and the caller has to free it.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void Keyboard::SetClipboard(const std::string& text) {
    Lasting<OwnClipboard>().text = text;
    if (OpenWindow()) SDL_SetClipboardText(text.c_str());
}

}  // namespace engine
