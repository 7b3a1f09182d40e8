/*
 * Moves texture offsets a little each frame, scaled by the frame's time. `UVLooper` reads the last
 * offset back from the material, while `UIScrollImage` keeps its own and writes it whole.
 */
#include "kit/waves/TextureScrollers.h"

#include "engine/core/Clock.h"
#include "engine/render/Renderer.h"

namespace kit {
namespace {

constexpr std::string_view kScrollShader = "UI/Unlit/Transparent";

}  // namespace

void UVLooper::OnFrame() {
    const auto renderer = object().Get<Renderer>();
    if (!renderer) return;
    const Material& material = renderer->material();
    material.SetTextureOffset(material.textureOffset() + uvSpeed * Clock::delta());
}

void UIScrollImage::Wake() {
    image = object().Get<Image>();
    if (image) image->SetMaterial(Material::Create(kScrollShader));
}

void UIScrollImage::OnFrame() {
    // A velocity of 0.5 takes the offset from 0 to -0.5 in one second.
    offset -= velocity * Clock::delta();
    if (image && image->material()) image->material().SetTextureOffset(offset);
}

void UIScrollImage::OnDestroy() {
    if (image) image->SetMaterial({});
}

}  // namespace kit
