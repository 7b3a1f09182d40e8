#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

struct TextureData;

/// A shared handle to a picture, empty by default. Its size is known at once; its pixels are made, and handed to the
/// graphics card, only when it is drawn. Texture coordinates run from (0, 0) at its lower left to (1, 1).
class Texture {
public:
    Texture() = default;
    explicit Texture(std::shared_ptr<TextureData> data) : data_(std::move(data)) {}

    /// The picture `assets/pictures/<path>.svg`; empty, with a warning, if there is none.
    static Texture Load(std::string_view path);
    /// From the bytes of a PNG or JPEG file; empty if they are neither, damaged, or unreasonably large.
    static Texture Decode(std::string_view bytes);

    explicit operator bool() const { return data_ != nullptr; }
    bool operator==(const Texture&) const = default;

    /// In the picture's own pixels, whatever resolution it is kept at; 0 when empty.
    int width() const;
    int height() const;
    Vector2 size() const { return {width(), height()}; }

    const std::shared_ptr<TextureData>& data() const { return data_; }

private:
    std::shared_ptr<TextureData> data_;
};

}  // namespace engine
