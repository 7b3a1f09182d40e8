/*
 * Hands out textures either from the atlas's table of pictures, where loads of one path share the
 * same data, or from decoded bytes, where each call makes data of its own. Failure gives an empty
 * handle.
 */
#include "engine/render/Texture.h"

#include "engine/core/Log.h"
#include "engine/render/pictures/Atlas.h"

namespace engine {

Texture Texture::Load(std::string_view path) {
    const auto& pictures = Atlas::Instance().byPath();
    if (const auto found = pictures.find(path); found != pictures.end()) return found->second;
    Log::Warning("There is no picture \"{}\"", path);
    return {};
}

Texture Texture::Decode(std::string_view bytes) {
    Bitmap bitmap = Bitmap::Decode(bytes);
    if (bitmap.empty()) return {};
    auto data = std::make_shared<TextureData>();
    // The size is copied before the bitmap is moved away.
    data->width = bitmap.width;
    data->height = bitmap.height;
    data->pixels = std::move(bitmap);
    return Texture(std::move(data));
}

int Texture::width() const {
    return data_ ? data_->width : 0;
}

int Texture::height() const {
    return data_ ? data_->height : 0;
}

}  // namespace engine
