#pragma once

#include "engine/render/Renderer.h"
#include "engine/text/GlyphPainter.h"
#include "engine/text/Lettering.h"

namespace engine {

/// Lettering in the world. Its sizes are pixels, as a sprite's are: a font size of 100 is one unit.
class TextMesh : public Behaviour<TextMesh, Renderer>, public Lettering {
public:
    TextMesh() = default;
    explicit TextMesh(std::string_view text, const TextStyle& style = {}, Color color = kWhite);

    /// The colour of the letters outside colour tags. Its alpha fades everything, outline and shadow too.
    Color color() const { return color_; }
    void SetColor(Color color);

    /// Gives it a box around the object's position in which to wrap and to shrink. Without one, its alignment names
    /// the point of the text that lies at that position.
    void SetBoxSize(std::optional<Vector2> size);

    void Draw(Batcher& batcher) override;

private:
    struct Built {
        GlyphPainter painter;
        Mesh mesh;
        bool current = false;
    };

    Rect TextBox() const override;
    void OnLetteringChanged() override { built_->current = false; }
    Rect localBounds() const override;

    Color color_;
    std::optional<Vector2> boxSize_;
    Transient<Built> built_;
};

}  // namespace engine
