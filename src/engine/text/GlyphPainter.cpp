#include "engine/text/GlyphPainter.h"

#include "engine/render/Batcher.h"
#include "engine/text/GlyphAtlas.h"

namespace engine {
namespace {

constexpr float kItalicSlant = 0.2f;
constexpr float kLargestCoarseSize = 80;

Color32 ColorOf(const PlacedCharacter& character, Color plain) {
    if (!character.marks.color) return Color32::From(plain);
    const Color tagged = character.marks.color->ToColor();
    return Color32::From(tagged.WithAlpha(tagged.a * plain.a));
}

/// Gives false if a glyph found no room on the page; its quad is then left empty.
bool AddQuads(const TextLayout& layout, Color color, bool fine, Mesh& mesh) {
    mesh.Clear();
    bool complete = true;
    for (const PlacedCharacter& character : layout.characters()) {
        const GlyphPicture* found = GlyphAtlas::Instance().Find(*character.glyph, character.marks.bold, fine);
        complete &= found != nullptr;
        const GlyphPicture picture = found ? *found : GlyphPicture();
        const Rect quad{character.pen + picture.bounds.min * character.size, picture.bounds.size * character.size};
        mesh.AddRect(quad, picture.texels, ColorOf(character, color));
        if (!character.marks.italic) continue;
        for (Vertex& corner : std::span(mesh.vertices).last(4)) {
            corner.position.x += (corner.position.y - character.pen.y) * kItalicSlant;
        }
    }
    return complete;
}

/// The letters' shapes in one colour, grown by `width` and blurred by `softness`, both shares of the font size.
GlyphStyle Silhouette(Color color, float width, float softness) {
    constexpr float kValuesPerEm = 0.5f / GlyphAtlas::kSpread;
    // The face is thinned until nothing is left of it, and the outline makes up for that.
    constexpr float kThinning = 1;
    width = std::clamp(width, 0.0f, TextDecoration::kReach);
    softness = std::clamp(softness, 0.0f, TextDecoration::kReach - width);
    return {.dilate = -kThinning,
            .outlineWidth = kThinning + width * kValuesPerEm,
            .outlineColor = color,
            .softness = softness * kValuesPerEm};
}

}  // namespace

void GlyphPainter::Build(const TextLayout& layout, Color color, bool fine, Mesh& mesh) {
    GlyphAtlas& atlas = GlyphAtlas::Instance();
    const auto isLarge = [](const PlacedCharacter& character) { return character.size > kLargestCoarseSize; };
    fine_ = fine || std::ranges::any_of(layout.characters(), isLarge);
    if (!AddQuads(layout, color, fine_, mesh)) {
        atlas.TurnPage();
        AddQuads(layout, color, fine_, mesh);
    }
    page_ = atlas.page();
    fontSize_ = layout.fontSize();
}

// Shadows, outlines and faces each take a pass, or one letter's thick outline would cover its neighbour's face.
void GlyphPainter::Draw(Batcher& batcher, const Mesh& mesh, const Affine& transform, const TextDecoration& decoration,
                        Color tint) const {
    if (!page_ || mesh.indices.empty()) return;
    const auto pass = [&](const Affine& place, GlyphStyle style) {
        style.slope = 0.5f / static_cast<float>(GlyphAtlas::SpreadInTexels(fine_));
        // What lies behind fades sooner than the face, or it would show through and turn fading letters grey.
        style.outlineColor.a *= tint.a;
        batcher.AddGlyphs(mesh, place, *page_, style, tint);
    };
    if (decoration.shadowColor.a > 0) {
        Affine shifted = transform;
        shifted.origin = transform.Point({decoration.shadowOffset * fontSize_, 0});
        pass(shifted, Silhouette(decoration.shadowColor, decoration.outlineWidth, decoration.shadowSoftness));
    }
    if (decoration.outlineWidth > 0 && decoration.outlineColor.a > 0) {
        pass(transform, Silhouette(decoration.outlineColor, decoration.outlineWidth, 0));
    }
    pass(transform, {});
}

}  // namespace engine
