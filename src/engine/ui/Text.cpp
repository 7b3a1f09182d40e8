/*
 * Builds the mesh of the letters in opaque colour, leaves alpha to the tint when painting, and
 * reports changes of the lettering to the layout.
 */
#include "engine/ui/Text.h"

namespace engine {

Text::Text(std::string_view text, const TextStyle& style, Color color) : Text() {
    SetText(text);
    SetStyle(style);
    Graphic::SetColor(color);
}

void Text::SetColor(Color color) {
    // Compared before the base stores the new colour. A mere fade leaves the mesh as it is.
    if (color.WithAlpha(1) != this->color().WithAlpha(1)) MarkMeshDirty();
    Graphic::SetColor(color);
}

LayoutWish Text::WishAlong(int axis) const {
    return {.preferred = axis == kHorizontal ? preferredWidth() : preferredHeight()};
}

void Text::OnLetteringChanged() {
    MarkMeshDirty();
    if (live()) Layout::MarkDirty(object());
}

void Text::FillMesh(Mesh& mesh) {
    painter_->Build(layout(), color().WithAlpha(1), false, mesh);
}

void Text::Paint(Batcher& batcher, const Mesh& mesh, Color tint) {
    painter_->Draw(batcher, mesh, object().toWorld(), decoration(), tint);
}

}  // namespace engine
