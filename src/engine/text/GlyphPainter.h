#pragma once

#include <memory>

#include "engine/render/Mesh.h"
#include "engine/text/TextLayout.h"

namespace engine {

class Batcher;
class GlyphPage;

/// Turns placed characters into quads, and draws those with their shadow and outline.
class GlyphPainter {
public:
    /// Fills `mesh` with one quad for each character; that of a space has no area. A colour tag replaces `color` but
    /// for its alpha. Large lettering is drawn from finer pictures, as is any with `fine`.
    void Build(const TextLayout& layout, Color color, bool fine, Mesh& mesh);
    /// `mesh` is what `Build` made last; its vertices may have been changed since.
    void Draw(Batcher& batcher, const Mesh& mesh, const Affine& transform, const TextDecoration& decoration,
              Color tint) const;

private:
    std::shared_ptr<GlyphPage> page_;
    float fontSize_ = 0;
    bool fine_ = false;
};

}  // namespace engine
