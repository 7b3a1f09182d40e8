#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

enum class Blend { Alpha, Additive };

/// A band of light across a picture.
struct Shine {
    /// From 0, just before the picture, to 1, just past it.
    float position = 0;
    /// As a share of the picture's extent.
    float width = 0.25f;
    /// The direction of travel.
    float angle = -25;
    /// 0 is no shine, 1 turns the band's middle white.
    float brightness = 0;
};

/// How something is painted. A shared handle, empty by default: a change shows on everything that holds it.
/// An empty material reads as a plain white one; writing to it throws.
class Material {
public:
    static constexpr std::string_view kDefaultShader = "Default";
    /// The shader whose float property `kGrayRatio` drains the colour: not at all at 0, wholly at 1.
    static constexpr std::string_view kGrayShader = "Gray";
    static constexpr std::string_view kGrayRatio = "_GrayRatio";

    Material() = default;
    /// One program draws everything, so that materials never cost a draw call: a shader's name is only a label.
    static Material Create(std::string_view shader = kDefaultShader);
    static Material Create(Texture texture, Color color = kWhite, Blend blend = Blend::Alpha);
    /// A material of its own with the same settings.
    Material Copy() const;

    explicit operator bool() const { return data_ != nullptr; }
    bool operator==(const Material&) const = default;

    const std::string& shader() const { return Read().shader; }
    Color color() const { return Read().color; }
    void SetColor(Color color) const { Write().color = color; }
    /// Used by whatever brings no picture of its own.
    const Texture& texture() const { return Read().texture; }
    void SetTexture(Texture texture) const { Write().texture = std::move(texture); }
    /// Added to the texture coordinates. A texture with an offset repeats, and costs a draw call.
    Vector2 textureOffset() const { return Read().textureOffset; }
    void SetTextureOffset(Vector2 offset) const { Write().textureOffset = offset; }
    Blend blend() const { return Read().blend; }
    void SetBlend(Blend blend) const { Write().blend = blend; }
    const Shine& shine() const { return Read().shine; }
    void SetShine(const Shine& shine) const { Write().shine = shine; }

    /// 0 for a property that was never set.
    float GetFloat(std::string_view property) const;
    void SetFloat(std::string_view property, float value) const;

private:
    struct Data {
        std::string shader{kDefaultShader};
        Color color;
        Texture texture;
        Vector2 textureOffset{0, 0};
        Blend blend = Blend::Alpha;
        Shine shine;
        std::vector<std::pair<std::string, float>> floats;
    };

    const Data& Read() const;
    Data& Write() const;

    std::shared_ptr<Data> data_;
};

}  // namespace engine
