#pragma once

#include "engine/text/GlyphPainter.h"
#include "engine/text/Lettering.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/layout/Layout.h"

namespace engine {

/// Lettering in a rectangle of the UI. Its mesh has one quad for each character shown, spaces and line feeds too.
class Text : public Behaviour<Text, Graphic>, public Lettering, public LayoutSource {
public:
    Text() { raycastTarget = false; }
    explicit Text(std::string_view text, const TextStyle& style = {}, Color color = kWhite);

    /// The colour of the letters outside colour tags. Its alpha fades everything, outline and shadow too.
    void SetColor(Color color) override;

    /// Without wrapping.
    float preferredWidth() const { return measured().PreferredWidth(); }
    /// Wrapped to the width it has now.
    float preferredHeight() const { return measured().PreferredHeight(rectTransform().size().x); }
    LayoutWish WishAlong(int axis) const override;

protected:
    Rect TextBox() const override { return rectTransform().rect(); }

private:
    void OnEnable() override { Layout::MarkDirty(object()); }
    void OnDisable() override { Layout::MarkDirty(object()); }
    void OnLetteringChanged() override;

    void FillMesh(Mesh& mesh) override;
    Color tint() const override { return kWhite.WithAlpha(alpha()); }
    void Paint(Batcher& batcher, const Mesh& mesh, Color tint) override;

    Transient<GlyphPainter> painter_;
};

}  // namespace engine
