/*
 * Makes sprites from loaded textures and gathers a folder's sprites into a list searched by name.
 * Names and borders are read through the shared texture data, with defaults when there is none.
 */
#include "engine/render/Sprite.h"

#include "engine/core/Lasting.h"
#include "engine/render/pictures/Atlas.h"

namespace engine {

Sprite Sprite::Load(std::string_view path) {
    const Texture texture = Texture::Load(path);
    return texture ? Sprite(texture, texture.data()->pivot) : Sprite();
}

const std::string& Sprite::name() const {
    // A reference is returned, so the empty case needs a string that outlives the call.
    return texture_ ? texture_.data()->name : Lasting<const std::string>();
}

Border Sprite::border() const {
    return texture_ ? texture_.data()->border : Border{};
}

SpriteAtlas SpriteAtlas::Load(std::string_view folder) {
    const std::string prefix = std::string(folder) + '/';
    std::vector<Sprite> sprites;
    for (const auto& [path, texture] : Atlas::Instance().byPath()) {
        // Leaves out subfolders: for "fruit", "fruit/red/apple" has the name "apple" and differs
        // from "fruit/apple".
        if (path == prefix + texture.data()->name) sprites.push_back(Sprite::Load(path));
    }
    return SpriteAtlas(std::move(sprites));
}

Sprite SpriteAtlas::GetSprite(std::string_view name) const {
    const auto found = std::ranges::find(sprites_, name, &Sprite::name);
    return found == sprites_.end() ? Sprite() : *found;
}

}  // namespace engine
