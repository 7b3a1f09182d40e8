#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/GlyphPage.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace engine {

/// How signed-distance glyphs are drawn. Lengths are in the page's values, of which 0.5 is the glyph's edge and 0 the
/// farthest that the page tells: `dilate + outlineWidth + softness` must stay below 0.5.
struct GlyphStyle {
    /// Makes the face bolder.
    float dilate = 0;
    /// Lies outside the face, and fades with it.
    float outlineWidth = 0;
    Color outlineColor = kClear;
    /// Blurs the edges, for shadows.
    float softness = 0;
    /// By how much the values change from one texel to the next; above 0.
    float slope = 0.05f;
};

/// How the world maps to the screen: a point p lies at the pixel `toScreen.Point(p).xy / toScreen.Point(p).z`.
/// The default takes points as pixels and ignores their depth.
struct View {
    Affine toScreen{.z = {0, 0, 0}, .origin = {0, 0, 1}};
};

/// Gathers a frame's triangles, back to front, into as few draw calls as it can. It needs no graphics context, and
/// allocates only while a frame is larger than any before it.
///
/// All shipped pictures share one atlas, and blending, greying, shine, glyphs and clipping are told per vertex.
/// A new draw call starts only for a decoded or repeating texture, another glyph page, or another of the atlas's
/// sheets.
class Batcher {
public:
    /// Where the pixels of a glyph's triangle read its page, from where they lie on the screen: a pixel at (x, y), in
    /// screen pixels, reads the texture coordinates `origin + perX * x + perY * y`. A pixel then reads the same however
    /// its triangle is cut to the tiles to mend, which coordinates interpolated across each piece would not, and the
    /// sharp edges of small letters follow the least shift of what they read: mended text strayed from text drawn whole
    /// by up to 15 of 255. Pictures are read from interpolated coordinates: computed for each pixel, they would keep a
    /// software rasteriser off its fastest way of reading them, which costs a sixth more of its time behind turning
    /// rays, and their smooth texels stray by less than a step.
    struct UvMap {
        Vector2 origin{0}, perX{0}, perY{0};

        /// Through a triangle's corners and the coordinates that they hold; what a triangle on a line holds is of no
        /// matter, for it draws nothing.
        static UvMap Through(const std::array<Vector2, 3>& at, const std::array<Vector2, 3>& to);
        /// Whether it is that of a triangle that `other` belongs to, within rounding.
        bool Matches(const UvMap& other) const;
        bool operator==(const UvMap&) const = default;
    };

    /// What the shader reads.
    struct Corner {
        /// Screen pixels times z, and z: the divisor of perspective.
        Vector3 position;
        /// Texture coordinates, and a glyph's slope or 0 for a picture.
        Vector3 uv;
        /// Pictures: greyness, distance from the shine's middle, its brightness. Glyphs: the values at the face's and
        /// the outline's edge, softness.
        Vector3 effect;
        /// A glyph's: the map of each triangle that ends with this corner, in the order of its indices, for the last
        /// corner's tells the triangle's, as a graphics driver passes it on unchanged. Set once the item is added.
        UvMap map;
        /// Both are premultiplied. An alpha of 0 adds light.
        Color32 color, outline;
    };

    /// One draw call.
    struct Batch {
        std::uint32_t firstIndex = 0, indexCount = 0;
        /// Unset while only glyphs are drawn; empty for the atlas.
        std::optional<Texture> picture;
        /// The atlas's sheet, for the atlas.
        int sheet = 0;
        bool repeats = false;
        GlyphPage* glyphs = nullptr;
    };

    /// An atlas picture as a frame draws it, from one of the sheets that hold it.
    struct SheetPicture {
        int index = 0, sheet = 0;
    };

    /// What a pixel of an item must compute: plain colour, a picture, or a glyph. The shader may be told for a draw.
    enum class Kind : std::uint8_t { Plain, Picture, Glyph, Mixed };

    /// What one `Add` or `AddGlyphs` made: a run of corners and of indices, all in one batch.
    struct Item {
        std::uint32_t firstCorner = 0, cornerCount = 0;
        std::uint32_t firstIndex = 0, indexCount = 0;
        std::uint32_t batch = 0;
        Kind kind = Kind::Picture;
        /// The atlas picture that it shows, the white one for plain colour, or -1: a texture of its own, or glyphs.
        int picture = -1;
    };

    /// What a draw of both kinds must compute.
    static Kind Together(Kind a, Kind b);
    /// Cuts a triangle, or a convex quad, to a rectangle in screen pixels. Returns the number of corners of what is
    /// left, a convex polygon, all of which take the map of the last corner given, which ends the triangle.
    static std::uint32_t Cut(std::span<const Corner> polygon, const Rect& clip, std::array<Corner, 16>& into);

    /// Forgets the last frame, its view and its clip.
    void Clear();
    void SetView(const View& view) { view_ = view; }
    const View& view() const { return view_; }
    /// Cuts what follows to a rectangle in screen pixels.
    void SetClip(const std::optional<Rect>& clip) { clip_ = clip; }

    /// Draws `texture`, else the material's texture, else plain colour. Texture coordinates beyond 0 to 1 repeat.
    void Add(const Mesh& mesh, const Affine& transform, const Texture& texture, Color tint = kWhite,
             const Material& material = {});
    void AddGlyphs(const Mesh& mesh, const Affine& transform, GlyphPage& page, const GlyphStyle& style,
                   Color tint = kWhite);

    std::span<const Corner> corners() const { return corners_; }
    std::span<const std::uint32_t> indices() const { return indices_; }
    std::span<const Batch> batches() const { return batches_; }
    /// In the order drawn.
    std::span<const Item> items() const { return items_; }
    /// The atlas pictures in use, which must be there before the frame is drawn. One may be named many times.
    std::span<const SheetPicture> atlasPictures() const { return atlasPictures_; }

private:
    /// The sheet to draw an atlas picture from: the one in use if it holds the picture, so that a window drawn over
    /// another from a sheet of its own takes one more draw call, not one for each change of sheet.
    int SheetFor(int index) const;
    void UsePicture(const Texture& own, bool repeats, int sheet = 0);
    void UseGlyphs(GlyphPage& page);
    void StartBatch();
    /// Draws only the blocks of an atlas picture that hold anything, where it is a plain rectangle of one colour,
    /// without perspective, and mostly blank, such as scattered stars or turning rays, so that its blank texels are
    /// not shaded. Returns whether it has.
    bool AddCovered(const Mesh& mesh, const Affine& toScreen, int index, const Rect& uv, const Vector3& effect,
                    Color32 color);
    /// Notes the corners and indices from these on as one item.
    void AddItem(std::uint32_t firstCorner, std::uint32_t firstIndex, Kind kind, int picture);
    /// Lays the shine across the corners from `first` on.
    void AddShine(const Mesh& mesh, std::uint32_t first, const Shine& shine);
    /// Joins the corners from `first` on into the mesh's triangles, and notes them as one item.
    void Connect(const Mesh& mesh, std::uint32_t first, Kind kind, int picture);
    /// Cuts a triangle to the clip; `mapped` for a glyph's, whose pieces take the whole triangle's map.
    void AddClipped(std::uint32_t a, std::uint32_t b, std::uint32_t c, bool mapped);
    /// Gives each of a glyph's triangles from `firstIndex` on whose corners lie before `end` its map (`UvMap`), turned
    /// so that a corner that ends no other triangle, or one of the same map, ends it, or else ending with a copy of
    /// its last corner.
    void MapTriangles(std::uint32_t firstCorner, std::uint32_t end, std::uint32_t firstIndex);

    View view_;
    std::optional<Rect> clip_;
    std::vector<Corner> corners_;
    std::vector<std::uint32_t> indices_;
    std::vector<Batch> batches_;
    std::vector<Item> items_;
    /// While mapping an item's triangles, whether each of its corners ends one yet.
    std::vector<char> ending_;
    std::vector<SheetPicture> atlasPictures_;
    /// The last sheet drawn from, which a plain colour keeps to.
    int sheet_ = 0;
};

}  // namespace engine
