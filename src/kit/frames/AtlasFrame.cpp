/*
 * Turns an index or a random pick into a sprite name, looks that up in the atlas and hands the
 * result to the subclass through `Show`.
 */
#include "kit/frames/AtlasFrame.h"

#include "engine/core/Random.h"
#include "engine/culture/Strings.h"

namespace kit {
namespace {

/// What the name of a copied sprite may carry beyond that of its original.
constexpr std::string_view kCopyMark = "(Clone)";

}  // namespace

void AtlasFrame::SetIndex(int value) {
    const int clamped = std::min(std::max(value, 0), indexMax);
    SetFrameName(GetNameFromTemplate(clamped));
    // Set last, because the fallback in `ResetImageSprite` zeroes `_index`; the clamped index is
    // thus kept even when the default sprite shows.
    _index = clamped;
}

void AtlasFrame::SetFrameName(std::string name) {
    ResetImageSprite(name);
    _frameName = std::move(name);
}

void AtlasFrame::SetRandomIndex(int min, int max) {
    SetIndex(Random::Range(min, max));
}

void AtlasFrame::SetRandomFrameName() {
    const std::vector<Sprite>& sprites = atlas.sprites();
    if (sprites.empty()) return;
    const Sprite& picked = sprites[Random::Range(0, static_cast<int>(sprites.size()))];
    SetFrameName(Replace(picked.name(), kCopyMark, ""));
}

std::string AtlasFrame::GetNameFromTemplate(int index) const {
    // The template "icon_*" with index 7 gives "icon_7".
    return Replace(atlasNameTemplate, "*", std::to_string(index));
}

std::string AtlasFrame::ResetImageSprite(std::string_view name) {
    Sprite sprite = atlas.GetSprite(name);
    if (!sprite && defaultSprite) {
        sprite = defaultSprite;
        _index = 0;
    }
    // Also called with an empty sprite, so that the subclass can clear the former picture.
    Show(sprite);
    return sprite.name();
}

}  // namespace kit
