/*
 * Gives a set of images one shared material, so that a single value on it greys them all or
 * restores their colour.
 */
#include "framework/widgets/UIImageGray.h"

#include "engine/ui/Image.h"

namespace framework {

void GraySwitch::SetIsGray(bool gray) const {
    // Without a material the call is dropped, not remembered.
    if (mat_) mat_.SetFloat(Material::kGrayRatio, gray ? 1 : 0);
}

void GraySwitch::TakeOver(const std::vector<Ref<Image>>& images) {
    mat_ = Material::Create(shaderGray);
    for (const Ref<Image>& image : images) image->SetMaterial(mat_);
    SetIsGray(false);
}

void UIImageGray::Wake() {
    std::vector<Ref<Image>> images = object().GetAllBelow<Image>();
    // Images left out here never get the material, so `SetIsGray` cannot reach them.
    std::erase_if(images, [this](const Ref<Image>& image) { return std::ranges::count(exitGrayArr, image) > 0; });
    TakeOver(images);
}

void UIImageGraySingle::Wake() {
    TakeOver(object().GetAll<Image>());
}

}  // namespace framework
