#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/render/pictures/Bitmap.h"

namespace engine {

/// What a `Texture` points at. It never changes, so any thread may read it.
struct TextureData {
    std::string name;
    int width = 0, height = 0;
    Border border;
    Vector2 pivot{0.5f, 0.5f};
    /// Texels for each of its pixels, at an atlas scale of 1.
    float resolution = 1;
    /// The source: an SVG file, or else pixels.
    std::filesystem::path file;
    Bitmap pixels;
    /// Its place among the shipped pictures; negative for a decoded one, which the atlas does not hold.
    int index = -1;

    /// Reads only the root element of an SVG file; null if that tells no size.
    static std::shared_ptr<TextureData> FromSvgFile(const std::filesystem::path& file);

    glm::ivec2 TexelSize(float scale) const;
    /// Always of `TexelSize(scale)`; transparent if the file cannot be read.
    Bitmap Rasterize(float scale) const;
};

}  // namespace engine
