#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

inline constexpr float kPixelsPerUnit = 100;

/// The rim of a picture that keeps its size when the middle is stretched, in pixels.
struct Border {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool operator==(const Border&) const = default;
};

/// A whole texture with a pivot: a cheap value, empty by default. An empty sprite has no size and no name.
///
/// The root element of a picture's file may carry `data-border="left bottom right top"`, `data-pivot="x y"`, and
/// `data-resolution="0.25"` to keep a large, soft picture in fewer texels.
class Sprite {
public:
    Sprite() = default;
    explicit Sprite(Texture texture, Vector2 pivot = {0.5f, 0.5f}) : texture_(std::move(texture)), pivot_(pivot) {}

    /// The picture `assets/pictures/<path>.svg`; empty, with a warning, if there is none.
    static Sprite Load(std::string_view path);
    /// See `Texture::Decode`.
    static Sprite Decode(std::string_view bytes) { return Sprite(Texture::Decode(bytes)); }

    explicit operator bool() const { return static_cast<bool>(texture_); }
    bool operator==(const Sprite&) const = default;

    const Texture& texture() const { return texture_; }
    /// The file's name without folder and extension.
    const std::string& name() const;
    /// In pixels.
    Vector2 size() const { return texture_.size(); }
    /// From (0, 0) at the lower left to (1, 1).
    Vector2 pivot() const { return pivot_; }
    /// In world units, around the pivot.
    Rect bounds() const { return {-pivot_ * size() / kPixelsPerUnit, size() / kPixelsPerUnit}; }
    Border border() const;

private:
    Texture texture_;
    Vector2 pivot_{0.5f, 0.5f};
};

/// Sprites that are looked up by name.
class SpriteAtlas {
public:
    SpriteAtlas() = default;
    explicit SpriteAtlas(std::vector<Sprite> sprites) : sprites_(std::move(sprites)) {}

    /// The pictures directly in `assets/pictures/<folder>`, in the order of their names.
    static SpriteAtlas Load(std::string_view folder);

    explicit operator bool() const { return !sprites_.empty(); }
    /// Empty if there is none of that name.
    Sprite GetSprite(std::string_view name) const;
    const std::vector<Sprite>& sprites() const { return sprites_; }

private:
    std::vector<Sprite> sprites_;
};

}  // namespace engine
