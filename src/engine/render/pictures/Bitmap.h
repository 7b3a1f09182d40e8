#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

struct SDL_Surface;

namespace engine {

using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

/// Pixels with premultiplied alpha, top row first. Filtering them leaves no dark fringes.
struct Bitmap {
    int width = 0, height = 0;
    std::vector<Color32> pixels;

    static Bitmap Filled(int width, int height, Color32 color);
    /// Draws an SVG document at its own size; empty if it cannot be read. Any thread may call it.
    static Bitmap FromSvg(std::string_view document);
    /// Empty unless the bytes are a sound PNG or JPEG file within the limits below.
    static Bitmap Decode(std::string_view bytes);
    static constexpr std::size_t kMaxFileBytes = 8 << 20;
    static constexpr int kMaxSide = 2048;

    bool empty() const { return pixels.empty(); }
    Color32 at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    /// A larger bitmap with this one at (`margin`, `margin`), its edge pixels repeated outwards.
    Bitmap Extruded(int margin, int newWidth, int newHeight) const;
    /// The next smaller mipmap level.
    Bitmap Halved() const;
    /// A view of these pixels for SDL to read.
    Surface AsSurface() const;
};

}  // namespace engine
