#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Batcher.h"
#include "engine/render/Texture.h"
#include "engine/render/pictures/Atlas.h"

namespace engine {

/// Finds where a frame differs from the last one, so that the painter, drawing into a framebuffer that keeps the last
/// picture, draws anew only there: what does not change is shaded once, not every frame. It needs no graphics context.
///
/// The window is cut into square tiles. An item that has changed, to the bit but for its colour, which may stray by a
/// step (`kColourStep`), or has come or gone, or moved in the order among the others, marks the tiles that its
/// triangles touch, in this frame or the last, unless an item drawn after it in that frame, and unchanged, hides them
/// whole, or, for an atlas picture, no texel that any level samples there holds anything
/// (`Atlas::Coverage::HoldsAnything`): a blank texel, premultiplied, adds nothing. Nor where a round picture has only
/// turned about its middle, by no more than `Atlas::Coverage::kMostTurn` since all that it lights was drawn, and what
/// its pixels read there, then and now, is of one kind (`Atlas::Coverage::round`), as between the edges of turning
/// rays: there it stays within a few steps of the picture drawn whole. Any other pixel outside
/// them is covered by the same items, the same way and in the same order as before, so it is as it was. The marked
/// tiles are cleared, and every triangle that touches them is drawn, cut to them, but for those that a later item
/// hides there. An item that a cut would draw otherwise than whole, being small, of many colours or showing along a
/// slanted side (`FindWholes`), marks all its tiles wherever it marks any, and is drawn as its own triangles.
///
/// An item hides a tile when one of its triangles, or two that form a convex quad, covers the tile whole, its colour
/// is opaque, and for a picture all the atlas's blocks there are opaque (`Atlas::Coverage::opaque`).
class Damage {
public:
    /// The side of a tile, in window pixels.
    static constexpr int kTile = 8;
    /// Marks that would make more boxes to mend than this are gathered anew from coarser blocks, of up to
    /// `kCoarsestBlock` tiles a side: each box costs triangles, cut to it, of every item that touches it.
    static constexpr std::size_t kMostBoxes = 400;
    static constexpr int kCoarsestBlock = 8;
    /// An item whose colour strays from the one that it was last drawn in by no more than this, out of 255 in each
    /// channel, is kept as drawn, and drawn in that colour where its tiles are mended: a slow fade is drawn every
    /// other step, not every frame, and no pixel strays by more than 2 from the picture drawn whole. An alpha of 0 or
    /// 255, in the colour drawn or asked for, is held to the bit: an opaque item hides what lies beneath it.
    /// Beneath a veil, a plain translucent rectangle drawn later over all of it, as a window's over the board, the
    /// item may stray by as many steps as show through the veil as one: a twinkle beneath it is drawn seldom.
    static constexpr int kColourStep = 1;
    /// The most that an item beneath veils may stray by, however little of it shows.
    static constexpr int kMostVeiledStep = 32;

    /// What the whole picture depends on beside its items.
    struct Frame {
        glm::ivec2 viewport{0};
        Vector2 screen{0};
        Color32 background;
        /// Changes whenever the atlas is laid out anew.
        int pictures = 0;
        bool operator==(const Frame&) const = default;
    };

    enum class Plan {
        /// Nothing kept is of use: draw it all.
        Whole,
        /// Clear `rects()`, and draw what lies within them.
        Mend,
        /// What the framebuffer keeps is this frame's picture.
        Keep,
    };

    /// A block of window pixels, from the viewport's lower left.
    struct Box {
        glm::ivec2 min{0}, size{0};
        bool operator==(const Box&) const = default;
    };

    /// Consecutive indices in `indices()`, all of one of the batcher's batches, and what their pixels compute.
    struct Run {
        std::uint32_t firstIndex = 0, indexCount = 0, batch = 0;
        Batcher::Kind kind = Batcher::Kind::Mixed;
        /// Every picture in it is drawn at least as large as its texels, so that the sampler reads the largest level
        /// alone (`kMostEnlargedTexels`): it may be read from that level without choosing one, at the same texels.
        bool enlarged = false;
        /// Some picture or plain colour in it is greyed or shines (`Batcher::Corner::effect`): else its pixels need
        /// not compute either.
        bool effects = true;
    };
    /// A picture drawn with no more texels than this to a pixel, either way, is read from the largest level alone by
    /// a sampler that leans half a level larger: 2^0.5, less a little for the sampler's rounding.
    static constexpr float kMostEnlargedTexels = 1.3f;
    /// Runs of one kind are joined into runs of mixed kinds where there would be more than this, so that a frame takes
    /// no more draw calls than its batches, or this many.
    static constexpr std::size_t kMostRuns = 18;

    /// Which of the batcher's items are drawn, and over what.
    struct Part {
        std::size_t first = 0, end = std::numeric_limits<std::size_t>::max();
        /// Unless null, the items before `first` are kept in a picture of the viewport's size, which this damage has
        /// just compared and mended: the items are drawn over that picture instead of the background, and where it
        /// changes they are drawn anew.
        const Damage* under = nullptr;
        /// Tiles, row by row, where what the framebuffer keeps lags behind these items' last frame: drawn anew
        /// whatever has changed. Ignored unless there is one for each tile.
        std::span<const char> behind;
        std::size_t mostRuns = kMostRuns;
    };

    /// Compares the frame with the last one. It allocates only while a frame is larger than any before it.
    Plan Compare(const Batcher& batcher, const Frame& frame, const Part& part);
    Plan Compare(const Batcher& batcher, const Frame& frame) { return Compare(batcher, frame, Part{}); }
    /// Forgets the last frame, as when the framebuffer has lost what it kept.
    void Forget();

    /// Of the last comparison, among the items compared, those that changed and by themselves marked a large share
    /// of the window, in order; none if it was not compared with a frame before.
    std::span<const std::size_t> largeChanges() const { return large_; }
    /// Whether the last comparison was with a frame before, of the same size and atlas.
    bool compared() const { return compared_; }
    /// Whether it found an item changed, come or gone, or could not tell: not only tiles behind.
    bool changed() const { return changed_; }
    /// Whether it draws anew every tile that `Part::under` drew anew: then what lies beneath may be drawn there in
    /// this framebuffer, beneath these items, rather than into its picture.
    bool mendsAllUnder() const { return mendsAllUnder_; }

    /// Covers the tiles to draw anew, row by row.
    std::span<const Box> rects() const { return rects_; }
    /// While mending, for each tile, row by row, whether it is drawn anew.
    std::span<const char> marked() const { return marked_; }
    /// The share of the viewport that they cover.
    float share() const;
    /// Unless nothing has changed: the triangles to draw, while mending cut to the tiles to draw anew.
    std::span<const Batcher::Corner> corners() const { return corners_; }
    std::span<const std::uint32_t> indices() const { return indices_; }
    std::span<const Run> runs() const { return runs_; }
    /// Over a picture of what lies beneath (`Part::under`): where it is put down, opaque and pixel for pixel, before
    /// any run. That is the whole viewport when all is drawn, else the boxes to mend that no item hides whole.
    std::span<const Box> copies() const { return copies_; }

private:
    struct Known {
        std::uint64_t hash;
        std::uint32_t index;
        auto operator<=>(const Known&) const = default;
    };

    /// Hashes each item by all that it is drawn with but its colour.
    void Hash(const Batcher& batcher);
    /// Whether an item's colours lie within `step` of those that it was last drawn in, from `firstDrawn` on in the
    /// last frame's corners.
    bool NearlyAsDrawn(std::span<const Batcher::Corner> corners, std::uint32_t firstDrawn, int step) const;
    /// For each item, by how much its colours may stray from those that it was drawn in and yet be kept as drawn:
    /// `kColourStep`, or more beneath veils, plain translucent rectangles drawn later over all that it may touch,
    /// through which a step of its own shows as less than one.
    void FindSteps(std::span<const Batcher::Corner> corners, std::span<const std::uint32_t> indices);
    /// The same item in the other frame, the last or this one, when the two differ by no more than their corners'
    /// places and colours within a step: it may only have turned.
    struct Turn {
        std::span<const Batcher::Corner> corners;
        std::span<const std::uint32_t> indices;
        const Batcher::Item* item;
        /// This frame's index of the two, and whether this frame's is the one marked, which is marked first.
        std::int32_t now;
        bool marksNow;
    };
    /// Whether the item may have only turned from the last frame's at `last`, for `Turn`: a picture of the same cell,
    /// with the same texture coordinates and effects, and the same triangles.
    bool MayHaveTurned(const Batcher& batcher, const Batcher::Item& item, std::size_t last) const;
    /// How far, in radians either way, such an item has turned from the last frame's at `last`.
    float TurnedFrom(std::span<const Batcher::Corner> corners, std::span<const std::uint32_t> indices,
                     const Batcher::Item& item, std::size_t last) const;
    /// Marks the tiles that an item's triangles touch, where the item at `index` in its frame is not hidden by a
    /// later one, as `cover` tells for each tile, and where what it shows there may not be blank: a picture's blank
    /// texels add nothing, so that scattered stars or turning rays mark only the tiles that they light. `sheet` is
    /// the one that it is drawn from; without it, every tile that the outline touches is marked. Where `turn` has
    /// only turned the picture about its middle (`Atlas::Coverage::round`), a tile whose texels in both frames are
    /// of one kind of their rings is not marked either: between the rays of a turning fan, only the tiles that their
    /// edges cross are drawn anew. Returns how many it has marked that were not yet.
    int Mark(std::span<const Batcher::Corner> corners, std::span<const std::uint32_t> indices,
             const Batcher::Item& item, std::int32_t index, std::span<const std::int32_t> cover,
             std::optional<int> sheet, const Turn* turn = nullptr);
    /// Finds, for each tile, the last item that hides it whole, and the last unchanged one.
    void FindCovers(const Batcher& batcher);
    struct Piece;
    void Cover(const Piece& piece, std::int32_t index, std::int32_t match, const Atlas::Coverage* coverage,
               const Atlas::Cell* cell, int sheet);
    /// Gathers the marked tiles into boxes, row by row, each joined to the one below it where they span the same
    /// columns; and, to `closeSteps`, where they nearly do (`kMostStep`), marking the few tiles between.
    void Gather(bool closeSteps = false);
    std::size_t MarkedCount() const { return static_cast<std::size_t>(std::ranges::count(marked_, char{1})); }
    /// Marks the few tiles that part two runs of marked ones in a row (`kMostGap`).
    void CloseGaps();
    /// Marks every tile of each square of `block` tiles a side that holds a marked one.
    void Coarsen(int block);
    struct Tiles {
        glm::ivec2 first, last;
    };
    /// Window pixels, from the lower left, that corners may touch, with one more on each side for rounding; the whole
    /// viewport and beyond for a corner behind the camera.
    struct Reach {
        Vector2 low, high;
        bool Meets(const Reach& other) const {
            return low.x <= other.high.x && other.low.x <= high.x && low.y <= other.high.y && other.low.y <= high.y;
        }
    };
    Reach ReachOf(std::span<const Batcher::Corner> corners) const;
    /// Those that corners may touch.
    Tiles TilesOf(std::span<const Batcher::Corner> corners) const;
    Tiles TilesOf(const Box& box) const;
    /// Whether a picture or plain colour shows anything along a side of its own that is not upright, where a pixel
    /// may be lit or not by the rounding of the corners that cut it: an upright side is cut along itself, exactly.
    bool SlantedSidesShow(const Batcher& batcher, const Batcher::Item& item) const;
    /// Finds the items that are drawn whole wherever any of them is drawn anew: those that are small
    /// (`kSmallItemTiles`), of more than one colour, whose colours a cut would round, or show along a slanted side,
    /// which `Widen` asks of those that may.
    void FindWholes();
    /// Marks every tile that such an item may touch where it touches some that are marked, until none touches only
    /// some, or for a few rounds.
    void Widen(const Batcher& batcher);
    /// Sums the marks, for `MarkedIn`.
    void Sum();
    int MarkedIn(const Tiles& tiles) const;
    /// Whether a later item hides all of these tiles from the item at `index`.
    bool Hidden(const Tiles& tiles, std::int32_t index) const;
    /// Takes all items, or cuts them to the tiles to mend.
    void Pick(const Batcher& batcher, bool all, std::size_t mostRuns);
    /// Whether two runs may be drawn as one: from the same picture, sheet or texture, the same way at its edges,
    /// and with one glyph page at most.
    static bool Binds(const Batcher& batcher, const Run& a, const Run& b);
    /// Puts an item's indices, `piece`, whose triangles lie within `reach`, into a run, for `Order`: one of the same
    /// kind and way of reading, or `loose`, any that reads the same picture.
    void Place(const Batcher& batcher, const Run& piece, const Reach& reach, bool loose);
    /// Lays the indices out run by run.
    void Order();
    /// Joins the cheapest neighbours until there are no more runs than this, if they can be.
    void Join(const Batcher& batcher, std::size_t mostRuns);

    bool known_ = false;
    Frame frame_;
    std::span<const Batcher::Item> items_;
    const Damage* under_ = nullptr;
    Plan plan_ = Plan::Whole;
    std::vector<std::size_t> large_;
    bool compared_ = false;
    bool changed_ = false;
    bool mendsAllUnder_ = false;
    glm::ivec2 tiles_{0};
    std::vector<char> marked_;
    std::vector<Box> rects_;
    /// For each box, the highest that it or any before it reaches; and, while gathering them, the boxes that end in
    /// a row of tiles, by the column where each begins.
    std::vector<int> reachedUp_;
    std::vector<std::int32_t> ending_, endingBelow_;
    std::vector<Box> copies_;
    /// Marked tiles below and to the left of each tile corner.
    std::vector<int> sums_;
    std::span<const Batcher::Corner> corners_;
    std::vector<Batcher::Corner> cut_;
    std::vector<std::uint32_t> indices_;
    std::vector<Run> runs_;
    /// While picking: each item's indices and the run that they went into, what each run's items may touch, and
    /// whether the clear is the only run yet.
    struct Placed {
        std::uint32_t first, count;
        std::size_t run;
    };
    std::vector<Placed> pieces_;
    std::vector<std::pair<Run, Reach>> candidates_;
    std::vector<Reach> runReach_;
    bool clearAlone_ = false;
    std::vector<std::uint32_t> ordered_;
    /// The items found by `FindWholes`, the tiles that they may touch, and whether each is drawn whole, or is yet to
    /// be asked whether it shows along a slanted side; and the sides of an item, while it is asked about.
    struct Whole {
        enum Known : std::uint8_t { kYes, kNo, kToAsk };
        std::size_t index;
        Tiles tiles;
        Known known;
    };
    std::vector<Whole> wholes_;
    mutable std::vector<std::pair<std::array<float, 2>, std::array<float, 2>>> edges_;

    /// For each item, as `FindSteps` tells; and the veils that it found: where each lies, what share of what lies
    /// beneath shows through it, and its index.
    std::vector<int> steps_;
    struct Veil {
        std::size_t at;
        Reach within;
        float shows;
    };
    std::vector<Veil> veils_;
    std::vector<std::uint64_t> hashes_;
    std::vector<char> matched_;
    /// For each item, the index of the same one in the last frame, or -1.
    std::vector<std::int32_t> matches_;
    /// For each item, the index of the one in the last frame that it may only have turned from, or -1; and for each
    /// of the last frame's, the other way.
    std::vector<std::int32_t> turns_, turnedFrom_;
    /// For each item, and for each of the last frame's, how far it has turned since all that it lights was drawn.
    std::vector<float> turned_, lastTurned_;
    /// For each tile, the item that has only turned, by this frame's index, and its triangle, that the tile was found
    /// to be kept for, in both frames; or -1. Marking the last frame's, that need not be asked again.
    struct Kept {
        std::int32_t item = -1;
        std::uint32_t triangle = 0;
        bool operator==(const Kept&) const = default;
    };
    std::vector<Kept> kept_;
    /// For each tile, the last item that hides it, or -1; and the last frame's index of the last unchanged one.
    std::vector<std::int32_t> cover_, coverBefore_;
    /// The tiles that anything that changed touches, for which alone covers are found; empty for all of them. And
    /// the least that holds them all.
    std::vector<char> touched_;
    Tiles within_{};
    /// All -1.
    std::vector<std::int32_t> uncovered_;
    /// The last frame's items, sorted by hash, and what they were made of.
    std::vector<Known> last_, now_;
    /// This frame's corners as they are drawn, and the last frame's.
    std::vector<Batcher::Corner> drawn_, lastCorners_;
    std::vector<std::uint32_t> lastIndices_;
    std::vector<Batcher::Item> lastItems_;
    /// The sheet that each of the last frame's batches drew from.
    std::vector<int> lastSheets_;
    /// Held so that no other texture can take their place in memory while they are compared with.
    std::vector<Texture> lastTextures_;
};

}  // namespace engine
