#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "framework/Floor.h"

namespace engine {
class Image;
}

namespace framework {

/// Owns one material, through which it greys all the images that were given it at once.
class GraySwitch : public Component {
public:
    std::string shaderGray{Material::kGrayShader};

    void SetIsGray(bool gray) const;

protected:
    /// Gives `images` a new material, in colour.
    void TakeOver(const std::vector<Ref<Image>>& images);

private:
    Material mat_;
};

/// Greys the images that are active on and below its object when it wakes.
class UIImageGray : public Behaviour<UIImageGray, GraySwitch> {
public:
    /// These keep their colour.
    std::vector<Ref<Image>> exitGrayArr;

private:
    void Wake() override;
};

/// Greys the image of its own object.
class UIImageGraySingle : public Behaviour<UIImageGraySingle, GraySwitch> {
private:
    void Wake() override;
};

}  // namespace framework
