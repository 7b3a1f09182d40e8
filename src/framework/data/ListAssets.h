// Plain lists that a scene fills, or that are registered as resources.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "framework/Floor.h"

namespace framework {

struct ColorArray {
    std::vector<Color> colors;

    /// Puts the colours on the clipboard as the source text of an array.
    void GenerateColorCode() const;
};

struct PositionArray {
    std::vector<Vector3> positions;
};

struct AssetObjectList {
    std::vector<Ref<Object>> objectList;

    /// The first of that name, if any.
    Ref<Object> GetByName(std::string_view name) const;
};

struct AssetSpriteList {
    std::vector<Sprite> sprites;
};

}  // namespace framework
