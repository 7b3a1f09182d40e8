/*
 * Implements a handle to shared settings. Getters go through `Read`, which falls back to default
 * settings when the handle is empty, while setters go through `Write`, which demands that `data_`
 * exists.
 */
#include "engine/render/Material.h"

#include <stdexcept>

#include "engine/core/Lasting.h"

namespace engine {

Material Material::Create(std::string_view shader) {
    // Copying an empty material is what allocates the settings; without it the next line would
    // have nothing to write to.
    Material material = Material().Copy();
    material.data_->shader = shader;
    return material;
}

Material Material::Create(Texture texture, Color color, Blend blend) {
    Material material = Create();
    material.SetTexture(std::move(texture));
    material.SetColor(color);
    material.SetBlend(blend);
    return material;
}

Material Material::Copy() const {
    Material copy;
    copy.data_ = std::make_shared<Data>(Read());
    return copy;
}

float Material::GetFloat(std::string_view property) const {
    for (const auto& [name, value] : Read().floats) {
        if (name == property) return value;
    }
    return 0;
}

void Material::SetFloat(std::string_view property, float value) const {
    // Replaces the value in place, so a name occurs once and the linear search of `GetFloat` finds
    // the latest.
    for (auto& [name, stored] : Write().floats) {
        if (name != property) continue;
        stored = value;
        return;
    }
    Write().floats.emplace_back(property, value);
}

const Material::Data& Material::Read() const {
    return data_ ? *data_ : Lasting<Data>();
}

Material::Data& Material::Write() const {
    if (!data_) throw std::logic_error("An empty material was changed");
    return *data_;
}

}  // namespace engine
