/*
 * Draws an SVG resource and encodes it as PNG in memory, giving nothing if the file cannot be read
 * or a step fails.
 */
#include "standins/localserver/Pictures.h"

#include <memory>

#include <SDL_image.h>

#include "engine/core/Resources.h"

namespace standins {

std::optional<std::string> PictureAsPng(const std::string& name) {
    const auto drawing = Resources::ReadFile("server/" + name + ".svg");
    if (!drawing) return std::nullopt;
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> pixels(
        IMG_LoadTyped_RW(SDL_RWFromConstMem(drawing->data(), static_cast<int>(drawing->size())), 1, "SVG"),
        SDL_FreeSurface);
    if (!pixels) return std::nullopt;

    // Room for a picture that does not compress at all.
    const int room = 2 * pixels->pitch * pixels->h + 1024;
    std::string png(room, '\0');
    SDL_RWops* file = SDL_RWFromMem(png.data(), room);
    // The 0 leaves the stream open, because its position tells how many bytes were written; the
    // string is cut to that before the close.
    const bool saved = IMG_SavePNG_RW(pixels.get(), file, 0) == 0;
    png.resize(SDL_RWtell(file));
    SDL_RWclose(file);
    return saved ? std::optional(png) : std::nullopt;
}

}  // namespace standins
