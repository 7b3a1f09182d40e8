/*
 * Keeps a mesh of the letters in pixels and draws it scaled down to world units. A change that
 * affects the mesh only marks it out of date, and the next draw rebuilds it once, however many
 * changes came before.
 */
#include "engine/text/TextMesh.h"

#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

namespace engine {

TextMesh::TextMesh(std::string_view text, const TextStyle& style, Color color) : color_(color) {
    SetText(text);
    SetStyle(style);
}

void TextMesh::SetColor(Color color) {
    // The mesh is built opaque, so a change of alpha alone needs no rebuild.
    if (color.WithAlpha(1) != color_.WithAlpha(1)) built_->current = false;
    color_ = color;
}

void TextMesh::SetBoxSize(std::optional<Vector2> size) {
    boxSize_ = std::move(size);
    built_->current = false;
}

Rect TextMesh::TextBox() const {
    if (boxSize_) return {-*boxSize_ / 2.0f, *boxSize_};
    const float width = measured().PreferredWidth();
    const Vector2 size{width, measured().PreferredHeight(width)};
    const Vector2 before = SpareRoomBefore(alignment());
    // `before.y` counts from the top while y points up, hence `1 - before.y`: for `UpperLeft` the
    // corner is (0, -height), so the text hangs below the position.
    return {-size * Vector2(before.x, 1 - before.y), size};
}

Rect TextMesh::localBounds() const {
    const Rect box = TextBox();
    return {box.min / kPixelsPerUnit, box.size / kPixelsPerUnit};
}

void TextMesh::Draw(Batcher& batcher) {
    // An object in the world may be seen at any size, so its glyphs are always the fine ones.
    if (!built_->current) built_->painter.Build(layout(), color_.WithAlpha(1), true, built_->mesh);
    built_->current = true;
    const Affine fromPixels{.x = {1 / kPixelsPerUnit, 0, 0}, .y = {0, 1 / kPixelsPerUnit, 0}};
    const Color tint = sharedMaterial().color() * kWhite.WithAlpha(color_.a);
    built_->painter.Draw(batcher, built_->mesh, object().toWorld() * fromPixels, decoration(), tint);
}

}  // namespace engine
