/*
 * Hands the address to SDL; a refusal is only logged, so the caller hears nothing of it.
 */
#include "standins/device/DesktopBrowser.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace standins {

void DesktopBrowser::Show(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) != 0) Log::Warning("The browser did not open: {}", SDL_GetError());
}

}  // namespace standins
