/*
 * Turns a sprite or a plain colour into the triangles that the base graphic caches. The image type
 * chooses between one rectangle, a sliced one, tiles and a partial fill; slicing without a border
 * and tiling without a sprite fall back to the one rectangle. The texture plays no part in the
 * cached mesh: it is handed to the batcher at painting.
 */
#include "engine/ui/Image.h"

#include "engine/render/Batcher.h"

namespace engine {
namespace {

/// The part of `whole` that `share` is of the unit square.
Rect PartOf(const Rect& whole, const Rect& share) {
    return {whole.min + whole.size * share.min, whole.size * share.size};
}

Rect FilledShare(FillDirection direction, float amount) {
    switch (direction) {
        case FillDirection::RightToLeft:
            // An amount of 0.25 gives x from 0.75 to 1, the right-hand quarter.
            return {{1 - amount, 0}, {amount, 1}};
        case FillDirection::BottomToTop:
            return {{0, 0}, {1, amount}};
        case FillDirection::TopToBottom:
            return {{0, 1 - amount}, {1, amount}};
        default:
            return {{0, 0}, {amount, 1}};
    }
}

/// A fan about the middle, with a spoke every eighth of a turn so that it takes in the corners.
void AddSector(Mesh& mesh, const Rect& rect, float turns, bool clockwise) {
    constexpr int kSpokes = 8;
    const auto add = [&](Vector2 uv) { mesh.vertices.push_back({{rect.min + rect.size * uv, 0}, uv}); };
    add(anchor::kCenter);
    // Rounded up to keep the last, narrower wedge: 0.3 turns give 2.4, so 3 wedges, with spokes at
    // 0, 0.125, 0.25 and, held back by the min below, 0.3.
    const auto wedges = static_cast<std::uint32_t>(std::ceil(turns * kSpokes));
    for (std::uint32_t spoke = 0; spoke <= wedges; ++spoke) {
        const float angle = std::min(static_cast<float>(spoke) / kSpokes, turns) * 2 * kPi;
        const Vector2 way{std::sin(clockwise ? angle : -angle), std::cos(angle)};
        // Stretches the direction until it meets the edge of the unit square. Clockwise at an
        // eighth of a turn both parts are about 0.707, so the rim lands on the corner (1, 1).
        const Vector2 rim = anchor::kCenter + way / (2 * std::max(std::abs(way.x), std::abs(way.y)));
        add(glm::clamp(rim, 0.0f, 1.0f));
        // Indices count from the middle as vertex 0, so the mesh must be empty on entry.
        if (spoke > 0) mesh.AddTriangle(0, spoke, spoke + 1);
    }
}

bool HasBorder(const Sprite& sprite) {
    return sprite && sprite.border() != Border{};
}

}  // namespace

Image::Image(Sprite sprite, Color color) : sprite_(std::move(sprite)) {
    if (HasBorder(sprite_)) type_ = ImageType::Sliced;
    Graphic::SetColor(color);
}

void Image::SetNativeSize() {
    if (!sprite_) return;
    RectTransform& rect = rectTransform();
    const Vector2 anchor = glm::mix(rect.anchorMin(), rect.anchorMax(), rect.pivot());
    rect.SetAnchors(anchor, anchor);
    rect.SetSizeDelta(sprite_.size());
}

void Image::FillMesh(Mesh& mesh) {
    const Rect rect = rectTransform().rect();
    if (rect.size.x <= 0 || rect.size.y <= 0) return;
    if (type_ == ImageType::Filled) {
        AddFilled(mesh);
    } else if (type_ == ImageType::Sliced && HasBorder(sprite_)) {
        mesh.AddSliced(rect, sprite_, pixelSize_);
    } else if (type_ == ImageType::Tiled && sprite_) {
        mesh.AddTiled(rect, sprite_.size() * pixelSize_);
    } else {
        mesh.AddRect(PictureRect());
    }
}

void Image::Paint(Batcher& batcher, const Mesh& mesh, Color tint) {
    batcher.Add(mesh, object().toWorld(), sprite_.texture(), tint, material());
}

Rect Image::PictureRect() const {
    const Rect rect = rectTransform().rect();
    if (!preserveAspect_ || !sprite_) return rect;
    // The smaller ratio wins, so that both sides fit: a 50 by 50 sprite in a 200 by 100 rectangle
    // has ratios 4 and 2, and is drawn 100 by 100.
    const Vector2 fit = rect.size / sprite_.size();
    const Vector2 size = sprite_.size() * std::min(fit.x, fit.y);
    // The pivot is the origin of the object's space, so this keeps it at the same share of the
    // smaller picture.
    return {-rectTransform().pivot() * size, size};
}

void Image::AddFilled(Mesh& mesh) const {
    if (fillAmount_ <= 0) return;
    if (fillDirection_ == FillDirection::Clockwise || fillDirection_ == FillDirection::Anticlockwise) {
        return AddSector(mesh, PictureRect(), fillAmount_, fillDirection_ == FillDirection::Clockwise);
    }
    const Rect share = FilledShare(fillDirection_, fillAmount_);
    if (HasBorder(sprite_)) {
        mesh.AddSliced(PartOf(PictureRect(), share), sprite_, pixelSize_);
    } else {
        mesh.AddRect(PartOf(PictureRect(), share), share);
    }
}

}  // namespace engine
