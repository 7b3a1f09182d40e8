#pragma once

#include <map>
#include <memory>
#include <optional>
#include <tuple>

#include "engine/core/Math.h"
#include "engine/render/GlyphPage.h"
#include "engine/text/DistanceField.h"
#include "engine/text/Typeface.h"

namespace engine {

struct Glyph;

/// Where a glyph's picture is. Both rectangles are empty for a glyph without a shape.
struct GlyphPicture {
    /// From the pen, in shares of the font size.
    Rect bounds;
    /// The same corners on the page, so its height is negative.
    Rect texels;
};

/// Draws each glyph, as a field of distances, the first time it is shown. All texts share its page.
class GlyphAtlas {
public:
    /// How far from a glyph's edge its picture tells the distance, as a share of the font size.
    static constexpr float kSpread = 10.0f / 48;
    static constexpr int SpreadInTexels(bool fine) { return fine ? 20 : 10; }

    static GlyphAtlas& Instance();

    /// `fine` asks for the larger picture that big lettering needs. Null when the page is full.
    const GlyphPicture* Find(const Glyph& glyph, bool bold, bool fine);

    const std::shared_ptr<GlyphPage>& page() const { return page_; }
    /// Starts over on a blank page. The old one lasts while a text still shows glyphs from it.
    void TurnPage();

private:
    using Key = std::tuple<const Typeface*, std::uint32_t, bool, bool>;
    /// A strip of the page that is filled from the left.
    struct Shelf {
        int x = 0;
        int y = 0;
        int height = 0;
    };

    static std::shared_ptr<GlyphPage> BlankPage();
    std::optional<GlyphPicture> Draw(const Glyph& glyph, bool bold, bool fine);
    Shelf* ShelfFor(int width, int height);

    std::shared_ptr<GlyphPage> page_ = BlankPage();
    std::map<Key, GlyphPicture> pictures_;
    std::vector<Shelf> shelves_;
    Coverage coverage_;
    DistanceField field_;
};

}  // namespace engine
