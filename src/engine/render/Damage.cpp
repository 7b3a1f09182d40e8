#include "engine/render/Damage.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>
#include <ranges>

#include "engine/render/pictures/Atlas.h"

namespace engine {
namespace {

/// Nearer than this, a corner of a perspective camera's may lie anywhere on the screen.
constexpr float kNearest = 1e-4f;
/// Beyond this share of the window it is cheaper to draw it all than to mark out what to draw; over a picture of what
/// lies beneath, which would be put down whole too, only beyond the larger share.
constexpr float kMostMended = 0.5f;
constexpr float kMostMendedOverPicture = 0.85f;
/// An item that changes this share of the window by itself is large: it pays to keep what lies beneath it in a
/// picture. It counts only the tiles that the item's texels light.
constexpr float kLargeShare = 0.05f;
/// A pixel samples a picture at its middle, and the texels that it reads there, where they lie: neither is exact to
/// the bit after the sums that lead to it.
constexpr float kPixelSlack = 1.0f / 16, kTexelSlack = 1.0f / 64;
/// A picture that turns about its middle is drawn whole again once it has turned this far since it was: what its
/// round kinds tell holds that far (`Atlas::Coverage::round`).
constexpr float kMostTurnKept = Atlas::Coverage::kMostTurn;
/// A picture or plain colour that may touch no more tiles than this is small: a spark, a scrap of confetti, a coin. It
/// is drawn whole wherever it is drawn anew, as its own triangles, not cut to the boxes to mend: cut, a slanted side is
/// drawn through corners that lie on it only to the rasteriser's rounding, and a pixel whose middle lies that near the
/// side is lit in one picture and not the other, by as much as the item shows there (a scrap of confetti, by 69 of
/// 255). So is a larger item that shows anything along such a side (`SlantedSidesShow`). Not a glyph: the glyphs of a
/// line of text overlap, and one marked whole would mark its neighbours, and so the whole line, frame after frame,
/// where turning rays pass behind it; and a glyph holds nothing at its sides.
constexpr int kSmallItemTiles = 16;
/// An item that shows along a slanted side is drawn whole so only up to this share of the window's tiles, such as a
/// coin: a larger one, such as a pile of them, costs more drawn whole wherever turning rays pass beneath it than the
/// few pixels along its sides that may stray.
constexpr float kMostSlantedShare = 0.03f;
/// Marking a small item whole may reach another: so many rounds at most, after which what is left is cut.
constexpr int kMostWidenings = 4;
/// Runs of marked tiles in a row that lie no more than this many tiles apart are mended as one box: a box costs a copy
/// from the picture beneath and triangles of every item over it, cut to it, which cost more than drawing a tile or two
/// between them anew, as where the edges of turning rays lie close together.
constexpr int kMostGap = 2;
/// A run of marked tiles that nearly spans the columns of the box below it is joined to it, both widened to the
/// columns of either, where that marks no more than this many tiles: a slanted edge's runs, which step a tile a row,
/// are mended in half as many boxes.
constexpr int kMostStep = 2;

std::uint64_t Mix(std::uint64_t hash, std::uint64_t word) {
    hash ^= word + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2);
    hash *= 0xff51afd7ed558ccdULL;
    return hash ^ (hash >> 32);
}

/// The least and the most x of a convex polygon's points whose y lies in [low, high]. Empty, with left above right, if
/// none. `slopes` holds each side's change in x for a step in y, from each point to the next, wherever that side is
/// not level.
template <std::size_t N>
std::pair<float, float> SpanWithin(const std::array<Vector2, N>& points, const std::array<float, N>& slopes, float low,
                                   float high) {
    float left = std::numeric_limits<float>::max(), right = std::numeric_limits<float>::lowest();
    const auto take = [&](float x) {
        left = std::min(left, x);
        right = std::max(right, x);
    };
    for (std::size_t i = 0; i < N; ++i) {
        const Vector2 from = points[i], to = points[(i + 1) % N];
        if (from.y >= low && from.y <= high) take(from.x);
        for (const float y : {low, high}) {
            if ((from.y - y) * (to.y - y) < 0) take(from.x + (y - from.y) * slopes[i]);
        }
    }
    return {left, right};
}

template <std::size_t N>
std::array<float, N> SlopesOf(const std::array<Vector2, N>& points) {
    std::array<float, N> slopes{};
    for (std::size_t i = 0; i < N; ++i) {
        const Vector2 side = points[(i + 1) % N] - points[i];
        if (side.y != 0) slopes[i] = side.x / side.y;
    }
    return slopes;
}

template <std::size_t N>
std::pair<float, float> SpanWithin(const std::array<Vector2, N>& points, float low, float high) {
    return SpanWithin(points, SlopesOf(points), low, high);
}

/// The largest whole number not above `x`, which lies well within an int: as `std::floor`, which without SSE 4.1 is a
/// call of its own, and a tile is asked several a frame.
int FloorOf(float x) {
    const int truncated = static_cast<int>(x);
    return truncated - static_cast<int>(static_cast<float>(truncated) > x);
}

glm::ivec2 FloorOf(Vector2 at) {
    return {FloorOf(at.x), FloorOf(at.y)};
}

/// The least and the end of the ranges that items take of the batcher's corners or indices, as `first` and `count`
/// tell.
std::pair<std::size_t, std::size_t> OwnOf(std::span<const Batcher::Item> items, std::uint32_t Batcher::Item::* first,
                                          std::uint32_t Batcher::Item::* count) {
    std::size_t least = std::numeric_limits<std::size_t>::max(), end = 0;
    for (const Batcher::Item& item : items) {
        least = std::min<std::size_t>(least, item.*first);
        end = std::max<std::size_t>(end, item.*first + item.*count);
    }
    return {std::min(least, end), end};
}

/// Where a corner lies in the window, for a window `scale` times the virtual screen.
Vector2 InWindow(const Batcher::Corner& corner, Vector2 scale) {
    return Vector2(corner.position) / corner.position.z * scale;
}

float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

/// Whether the corners differ in colour, as a trail that fades along its length does.
bool Shaded(std::span<const Batcher::Corner> corners) {
    return std::ranges::any_of(corners, [&](const Batcher::Corner& corner) {
        return std::bit_cast<std::uint32_t>(corner.color) != std::bit_cast<std::uint32_t>(corners[0].color) ||
               std::bit_cast<std::uint32_t>(corner.outline) != std::bit_cast<std::uint32_t>(corners[0].outline);
    });
}

/// Window pixels to a picture's texels, or its blocks, without perspective: a pixel at p samples about
/// origin + perX * p.x + perY * p.y.
struct ToPicture {
    Vector2 origin{0}, perX{0}, perY{0};

    /// Through three points that go to `to`; none where they lie on a line, or nearly.
    static std::optional<ToPicture> Through(const std::array<Vector2, 3>& at, const std::array<Vector2, 3>& to) {
        if (std::abs(Cross(at[1] - at[0], at[2] - at[0])) <= 1e-3f) return std::nullopt;
        const Batcher::UvMap map = Batcher::UvMap::Through(at, to);
        return ToPicture{.origin = map.origin, .perX = map.perX, .perY = map.perY};
    }

    /// Where the corners of the box from `low` to `high` go, in turn about it.
    std::array<Vector2, 4> Corners(Vector2 low, Vector2 high) const {
        std::array<Vector2, 4> to{low, Vector2{high.x, low.y}, high, Vector2{low.x, high.y}};
        for (Vector2& at : to) at = origin + perX * at.x + perY * at.y;
        return to;
    }

    /// The least and the most that the corners of the box from `low` to `high` go to.
    std::pair<Vector2, Vector2> Bounds(Vector2 low, Vector2 high) const {
        Vector2 least(std::numeric_limits<float>::max()), most(std::numeric_limits<float>::lowest());
        for (const Vector2& to : Corners(low, high)) {
            least = glm::min(least, to);
            most = glm::max(most, to);
        }
        return {least, most};
    }
};

/// Where boxes of one size go through a map, as the tiles of a triangle do: what is the same for all of them is
/// reckoned once.
struct Footprints {
    Footprints(const ToPicture& map, Vector2 size) : map(map), across(map.perX * size.x), up(map.perY * size.y) {
        const std::array<Vector2, 4> offsets{Vector2(0), across, across + up, up};
        for (const Vector2& offset : offsets) {
            least = glm::min(least, offset);
            most = glm::max(most, offset);
        }
        slopes = SlopesOf(offsets);
    }

    /// Those of the box from `low`, in turn about it, as `ToPicture::Corners` gives them.
    std::array<Vector2, 4> Corners(Vector2 low) const {
        const Vector2 at = map.origin + map.perX * low.x + map.perY * low.y;
        return {at, at + across, at + across + up, at + up};
    }
    std::pair<Vector2, Vector2> Bounds(Vector2 low) const {
        const Vector2 at = map.origin + map.perX * low.x + map.perY * low.y;
        return {at + least, at + most};
    }

    ToPicture map;
    Vector2 across, up;
    Vector2 least{std::numeric_limits<float>::max()}, most{std::numeric_limits<float>::lowest()};
    /// Of the sides, for `SpanWithin`: the same for every box.
    std::array<float, 4> slopes;
};

/// Whether each triangle of an item, placed in the window by `scale`, is drawn with no more texels of a sheet of
/// `sheetSize` to a pixel than `Damage::kMostEnlargedTexels`: then all its pixels read the sheet's largest level.
/// Perspective makes the share of texels change across a triangle, so it is not asked about.
bool Enlarged(std::span<const Batcher::Corner> corners, std::span<const std::uint32_t> indices,
              const Batcher::Item& item, Vector2 scale, Vector2 sheetSize) {
    constexpr float kMost = Damage::kMostEnlargedTexels * Damage::kMostEnlargedTexels;
    for (std::uint32_t k = 0; k + 2 < item.indexCount; k += 3) {
        std::array<Vector2, 3> points, texels;
        for (std::uint32_t corner = 0; corner < 3; ++corner) {
            const Batcher::Corner& at = corners[indices[item.firstIndex + k + corner]];
            if (at.position.z < kNearest || at.position.z != corners[indices[item.firstIndex + k]].position.z)
                return false;
            points[corner] = InWindow(at, scale);
            texels[corner] = Vector2(at.uv) * sheetSize;
        }
        // A triangle on a line draws nothing.
        const std::optional<ToPicture> map = ToPicture::Through(points, texels);
        if (map && std::max(glm::dot(map->perX, map->perX), glm::dot(map->perY, map->perY)) > kMost) return false;
    }
    return true;
}

/// Whether `to` takes each pixel to the texel that `from` takes it to, turned about `middle`: the picture has been
/// turned about its middle, but neither grown nor mirrored.
bool TurnedAbout(const ToPicture& from, const ToPicture& to, Vector2 middle) {
    constexpr float kNearlyOne = 2e-4f, kNearlyThere = 0.05f;
    const float area = Cross(from.perX, from.perY);
    if (std::abs(area) < 1e-6f) return false;
    // The pixel that `from` takes to the middle; `to` must take it there too.
    const Vector2 offset = middle - from.origin;
    const Vector2 pixel{Cross(offset, from.perY) / area, Cross(from.perX, offset) / area};
    if (glm::length(to.origin + to.perX * pixel.x + to.perY * pixel.y - middle) > kNearlyThere) return false;
    // From the texels of `from` to those of `to`: a turn.
    const Vector2 across = (to.perX * from.perY.y - to.perY * from.perX.y) / area;
    const Vector2 up = (to.perY * from.perX.x - to.perX * from.perY.x) / area;
    return std::abs(glm::length(across) - 1) < kNearlyOne && std::abs(glm::length(up) - 1) < kNearlyOne &&
           std::abs(glm::dot(across, up)) < kNearlyOne && Cross(across, up) > 0;
}

/// In turn about it, the corners of the quad that two triangles make where they share a side: the one that the first
/// has alone, the first's next, the one that the second has alone, and the first's last. None where they share no
/// side.
std::optional<std::array<std::uint32_t, 4>> QuadOf(const std::array<std::uint32_t, 3>& first,
                                                   const std::array<std::uint32_t, 3>& second) {
    int lone = -1, far = -1, shared = 0;
    for (int n = 0; n < 3; ++n) {
        if (std::ranges::count(second, first[n]) > 0) {
            ++shared;
        } else {
            lone = n;
        }
        if (std::ranges::count(first, second[n]) == 0) far = n;
    }
    if (shared != 2 || lone < 0 || far < 0) return std::nullopt;
    return std::array{first[lone], first[(lone + 1) % 3], second[far], first[(lone + 2) % 3]};
}

bool Convex(const std::array<Vector2, 4>& at) {
    const float turn = Cross(at[1] - at[0], at[2] - at[1]);
    for (int n = 1; n < 4; ++n) {
        if (Cross(at[(n + 1) % 4] - at[n], at[(n + 2) % 4] - at[(n + 1) % 4]) * turn <= 0) return false;
    }
    return true;
}

/// Whether what a quad's corners hold, `values`, follows one affine map across it, as two triangles that make a
/// rectangle of a picture do: the far corner's, the third, lies where the map through the other three puts it, within
/// `tolerance` of its size, or of 1 where it is smaller.
template <class Value>
bool OneMapAcross(const std::array<Vector2, 4>& at, const std::array<Value, 4>& values, float tolerance) {
    const Vector2 across = at[1] - at[0], up = at[3] - at[0], offset = at[2] - at[0];
    const float area = Cross(across, up);
    if (area == 0) return false;
    const float a = Cross(offset, up) / area, b = Cross(across, offset) / area;
    const Value expected = values[0] + a * (values[1] - values[0]) + b * (values[3] - values[0]);
    return glm::all(
        glm::lessThanEqual(glm::abs(expected - values[2]), tolerance * glm::max(Value(1), glm::abs(values[2]))));
}

/// Puts into `piece` the corners of the triangle at `k` among an item's indices, or, if asked to `pair` them and in
/// turn about it, those of the convex quad that it makes with the next one where all that both are drawn with follows
/// one map across it, as a sprite's two triangles do. Returns how many indices that takes, 3 or 6. Cut as one, a quad
/// takes half the cuts, and fewer triangles where a box crosses the side that its two share; and a triangle costs the
/// rasteriser about as much as shading a few hundred pixels. A glyph's two as well, where they read its page through
/// one map to the bit, as the batcher gives a rectangle's (`Batcher::UvMap`), and every piece of the cut carries it:
/// small text's sharp edges follow the least shift of what its pixels read.
std::uint32_t PieceOf(std::span<const Batcher::Corner> corners, std::span<const std::uint32_t> indices,
                      const Batcher::Item& item, std::uint32_t k, bool pair, std::array<Batcher::Corner, 4>& piece) {
    const auto at = [&](std::uint32_t n) { return indices[item.firstIndex + n]; };
    for (std::uint32_t n = 0; n < 3; ++n) piece[n] = corners[at(k + n)];
    if (!pair || k + 5 >= item.indexCount) return 3;
    const bool glyph = item.kind == Batcher::Kind::Glyph;
    if (glyph && !(corners[at(k + 2)].map == corners[at(k + 5)].map)) return 3;
    const auto quad = QuadOf({at(k), at(k + 1), at(k + 2)}, {at(k + 3), at(k + 4), at(k + 5)});
    if (!quad) return 3;
    std::array<Batcher::Corner, 4> own;
    std::array<Vector2, 4> place;
    std::array<Vector3, 4> uv, effect;
    for (int n = 0; n < 4; ++n) {
        const Batcher::Corner& corner = own[n] = corners[(*quad)[n]];
        // Without perspective, and of one colour.
        if (corner.position.z != own[0].position.z || corner.position.z < kNearest ||
            std::bit_cast<std::uint32_t>(corner.color) != std::bit_cast<std::uint32_t>(own[0].color) ||
            std::bit_cast<std::uint32_t>(corner.outline) != std::bit_cast<std::uint32_t>(own[0].outline)) {
            return 3;
        }
        place[n] = Vector2(corner.position);
        uv[n] = corner.uv;
        effect[n] = corner.effect;
    }
    constexpr float kTight = 1e-6f;
    if (!Convex(place) || !OneMapAcross(place, uv, kTight) || !OneMapAcross(place, effect, kTight)) return 3;
    piece = own;
    // Cut as one, it reads as the first triangle does (`Batcher::Cut`).
    piece[3].map = corners[at(k + 2)].map;
    return 6;
}

}  // namespace

/// A convex polygon of an item's, in window pixels, and where its corners lie on the atlas.
struct Damage::Piece {
    std::array<Vector2, 4> at, uv;
    int count = 3;
};

// A corner is hashed as the bytes before its map and then its outline: a field added after them would be left out. The
// map follows from the item's corners and indices.
static_assert(offsetof(Batcher::Corner, outline) + sizeof(Color32) == sizeof(Batcher::Corner) &&
              offsetof(Batcher::Corner, color) + sizeof(Color32) == offsetof(Batcher::Corner, outline) &&
              offsetof(Batcher::Corner, map) + sizeof(Batcher::UvMap) == offsetof(Batcher::Corner, color));

void Damage::Hash(const Batcher& batcher) {
    const auto corners = batcher.corners();
    const auto indices = batcher.indices();
    const auto items = items_;
    const auto batches = batcher.batches();
    hashes_.resize(items.size());
    now_.resize(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Batcher::Item& item = items[i];
        const Batcher::Batch& batch = batches[item.batch];
        std::uint64_t hash = Mix(item.cornerCount, item.indexCount);
        hash = Mix(hash, batch.picture ? reinterpret_cast<std::uintptr_t>(batch.picture->data().get()) + 1 : 0);
        hash = Mix(hash, (batch.glyphs ? static_cast<std::uint64_t>(batch.glyphs->id()) + 1 : 0) * 2 + batch.repeats);
        // What a page holds where a glyph was blank may be written later.
        if (batch.glyphs) hash = Mix(hash, batch.glyphs->revision());
        // All but the colour, which is held against the one drawn, within a step: a word of a corner to each of
        // five lanes, mixed side by side and then together, as one chain of mixing would take five times as long.
        constexpr std::size_t kLanes = 5, kBefore = offsetof(Batcher::Corner, map);
        static_assert(kBefore + sizeof(Color32) <= kLanes * sizeof(std::uint64_t));
        std::array<std::uint64_t, kLanes> lanes{};
        for (std::size_t lane = 0; lane < kLanes; ++lane) lanes[lane] = Mix(hash, lane);
        for (const Batcher::Corner& corner : corners.subspan(item.firstCorner, item.cornerCount)) {
            std::array<std::uint64_t, kLanes> words{};
            // Its bytes: the floats of its place, texture coordinates and effect.
            std::memcpy(words.data(), reinterpret_cast<const unsigned char*>(&corner), kBefore);
            const std::uint32_t outline = std::bit_cast<std::uint32_t>(corner.outline);
            std::memcpy(reinterpret_cast<char*>(words.data()) + kBefore, &outline, sizeof(outline));
            for (std::size_t lane = 0; lane < kLanes; ++lane) lanes[lane] = Mix(lanes[lane], words[lane]);
        }
        // Two indices a word.
        for (std::uint32_t k = 0; k < item.indexCount; k += 2) {
            const std::uint64_t low = indices[item.firstIndex + k] - item.firstCorner;
            const std::uint64_t high = k + 1 < item.indexCount ? indices[item.firstIndex + k + 1] - item.firstCorner
                                                               : std::numeric_limits<std::uint32_t>::max();
            std::uint64_t& lane = lanes[k / 2 % kLanes];
            lane = Mix(lane, low | high << 32);
        }
        for (const std::uint64_t lane : lanes) hash = Mix(hash, lane);
        hashes_[i] = hash;
        now_[i] = {hash, static_cast<std::uint32_t>(i)};
    }
    std::ranges::sort(now_);
}

bool Damage::MayHaveTurned(const Batcher& batcher, const Batcher::Item& item, std::size_t last) const {
    const Batcher::Item& before = lastItems_[last];
    if (item.kind != Batcher::Kind::Picture || item.picture <= 0 || before.kind != item.kind ||
        before.picture != item.picture || before.cornerCount != item.cornerCount ||
        before.indexCount != item.indexCount || lastSheets_[before.batch] != batcher.batches()[item.batch].sheet ||
        Atlas::Instance().coverage(item.picture).round.empty()) {
        return false;
    }
    const auto now = batcher.corners().subspan(item.firstCorner, item.cornerCount);
    const auto then = std::span<const Batcher::Corner>(lastCorners_).subspan(before.firstCorner, before.cornerCount);
    for (std::size_t k = 0; k < now.size(); ++k) {
        if (now[k].uv != then[k].uv || now[k].effect != then[k].effect || now[k].position.z != now[0].position.z ||
            then[k].position.z != now[0].position.z ||
            std::bit_cast<std::uint32_t>(now[k].outline) != std::bit_cast<std::uint32_t>(then[k].outline)) {
            return false;
        }
    }
    const auto indices = batcher.indices();
    for (std::uint32_t k = 0; k < item.indexCount; ++k) {
        if (indices[item.firstIndex + k] - item.firstCorner != lastIndices_[before.firstIndex + k] - before.firstCorner)
            return false;
    }
    return NearlyAsDrawn(now, before.firstCorner, steps_[&item - items_.data()]);
}

float Damage::TurnedFrom(std::span<const Batcher::Corner> corners, std::span<const std::uint32_t> indices,
                         const Batcher::Item& item, std::size_t last) const {
    const Batcher::Item& before = lastItems_[last];
    const Vector2 scale = Vector2(frame_.viewport) / frame_.screen;
    const auto side = [&](std::span<const Batcher::Corner> in, std::span<const std::uint32_t> order,
                          std::uint32_t first) {
        return InWindow(in[order[first + 1]], scale) - InWindow(in[order[first]], scale);
    };
    const Vector2 then = side(lastCorners_, lastIndices_, before.firstIndex),
                  now = side(corners, indices, item.firstIndex);
    return std::abs(std::atan2(Cross(then, now), glm::dot(then, now)));
}

int Damage::Mark(std::span<const Batcher::Corner> corners, std::span<const std::uint32_t> indices,
                 const Batcher::Item& item, std::int32_t index, std::span<const std::int32_t> cover,
                 std::optional<int> sheet, const Turn* turn) {
    const Vector2 scale = Vector2(frame_.viewport) / frame_.screen;
    const auto markAll = [&] {
        std::ranges::fill(marked_, char{1});
        return static_cast<int>(marked_.size());
    };
    // An atlas picture's texels, and where they lie on its sheet.
    const Atlas& atlas = Atlas::Instance();
    const bool picture = sheet && item.kind == Batcher::Kind::Picture && item.picture > 0;
    const Atlas::Coverage* coverage = picture ? &atlas.coverage(item.picture) : nullptr;
    const Vector2 sheetSize = picture ? Vector2(atlas.size(*sheet)) : Vector2(0);
    const Vector2 cellCorner = picture ? Vector2(atlas.cell(item.picture, *sheet).corner) : Vector2(0);
    int marks = 0;
    for (std::uint32_t k = 0; k + 2 < item.indexCount; k += 3) {
        std::array<Vector2, 3> points, texels;
        float low = std::numeric_limits<float>::max(), high = std::numeric_limits<float>::lowest();
        // Until the picture has been drawn, what it holds is not known.
        bool even = coverage != nullptr && !coverage->held.empty();
        // Where a corner lies in the window and on the picture's cell.
        const auto place = [&](const Batcher::Corner& at, Vector2& point, Vector2& texel) {
            point = InWindow(at, scale);
            texel = Vector2(at.uv) * sheetSize - cellCorner;
        };
        for (std::uint32_t corner = 0; corner < 3; ++corner) {
            const Batcher::Corner& at = corners[indices[item.firstIndex + k + corner]];
            if (at.position.z < kNearest) return markAll();
            place(at, points[corner], texels[corner]);
            even = even && at.position.z == corners[indices[item.firstIndex + k]].position.z;
            low = std::min(low, points[corner].y);
            high = std::max(high, points[corner].y);
        }
        const std::optional<ToPicture> map = even ? ToPicture::Through(points, texels) : std::nullopt;
        // The same triangle in the other frame, if it is this one turned about the picture's middle.
        std::optional<ToPicture> turned;
        if (map && turn) {
            std::array<Vector2, 3> otherPoints, otherTexels;
            for (std::uint32_t corner = 0; corner < 3; ++corner) {
                place(turn->corners[turn->indices[turn->item->firstIndex + k + corner]], otherPoints[corner],
                      otherTexels[corner]);
            }
            turned = ToPicture::Through(otherPoints, otherTexels);
            if (turned && !TurnedAbout(*map, *turned, coverage->middle)) turned.reset();
        }
        float reach = 0;
        if (map) {
            // The levels that the sampler may blend, leaning a level larger than the shader's bias asks for: a
            // texel of level L is the mean of 2^L a side at the largest, and filtering reaches half as far again.
            // A picture drawn larger than its texels is read from the largest level alone: filtering there reads the
            // two texels of each axis whose middles lie nearest, and so none whose texel lies more than half a texel
            // off, and a little for rounding.
            const float texelsPerPixel = std::max(glm::length(map->perX), glm::length(map->perY)) * 1.5f;
            const int level = std::clamp(static_cast<int>(std::ceil(std::log2(std::max(texelsPerPixel, 1.0f)))), 0,
                                         Atlas::kLevels - 1);
            reach = level == 0 ? 0.5f + kTexelSlack : 1.5f * static_cast<float>(1 << level) + 1;
        }
        // Where the tiles' pixels sample: their middles, and a little for rounding.
        const Vector2 tileSize(static_cast<float>(kTile) - 1 + 2 * kPixelSlack);
        const std::optional<Footprints> now = map ? std::optional(Footprints(*map, tileSize)) : std::nullopt;
        const std::optional<Footprints> then = turned ? std::optional(Footprints(*turned, tileSize)) : std::nullopt;
        // Whether the last tile asked about was found kept for the turn, in both frames.
        bool keptTurning = false;
        const auto lit = [&](int column, int row) {
            keptTurning = false;
            if (!map) return true;
            const Vector2 low = Vector2(column, row) * static_cast<float>(kTile) + 0.5f - kPixelSlack;
            const auto [least, most] = now->Bounds(low);
            if (!turned) return coverage->HoldsAnything(FloorOf(least - reach), FloorOf(most + reach));
            // What the tile samples in both frames, row by row of texels: as it was if all of one kind of their
            // rings. Turned, the tile takes much less than its box, and along an edge that counts.
            const auto [otherLeast, otherMost] = then->Bounds(low);
            const glm::ivec2 first = FloorOf(glm::min(least, otherLeast) - reach),
                             last = FloorOf(glm::max(most, otherMost) + reach);
            // Far from any edge, the blocks around the tile's box tell; so too where it is blank in both frames,
            // which then need not be asked about again for the other.
            if (coverage->RoundKindsAround(first, last) != 0) {
                keptTurning = true;
                return false;
            }
            if (!coverage->HoldsAnything(FloorOf(least - reach), FloorOf(most + reach))) return false;
            const std::array footprints{now->Corners(low), then->Corners(low)};
            std::uint8_t kinds = Atlas::Coverage::kMost | Atlas::Coverage::kLeast;
            // First the texels at the footprints' corners, which the rows below read too: across the edge of a ray,
            // they are most often of both kinds.
            for (const auto& footprint : footprints) {
                for (const Vector2& corner : footprint) kinds &= coverage->RoundKind(FloorOf(corner));
            }
            if (kinds == 0) return true;
            // Then all the texels of the box that holds both, row by row, which spares working out where each row
            // of it lies: a tile that is as it was is most often found so by them.
            std::uint8_t boxed = kinds;
            for (int y = first.y; y <= last.y && boxed != 0; ++y) boxed &= coverage->RoundKinds(y, first.x, last.x);
            if (boxed != 0) {
                keptTurning = true;
                return false;
            }
            for (int y = first.y; y <= last.y; ++y) {
                // The row's texels are read from within `reach` of them.
                const float top = static_cast<float>(y) - reach, bottom = static_cast<float>(y + 1) + reach;
                const auto [fromNow, toNow] = SpanWithin(footprints[0], now->slopes, top, bottom);
                const auto [fromThen, toThen] = SpanWithin(footprints[1], then->slopes, top, bottom);
                const float left = std::min(fromNow, fromThen), right = std::max(toNow, toThen);
                if (left > right) continue;
                kinds &= coverage->RoundKinds(y, FloorOf(left - reach), FloorOf(right + reach));
                if (kinds == 0) return true;
            }
            keptTurning = true;
            return false;
        };
        // By the triangle's outline, row by row: a turned quad's bounding box would hold twice as much. A pixel is
        // drawn when its centre lies inside; one more on each side leaves room for rounding.
        const int firstRow = std::max(static_cast<int>(std::floor((low - 1) / kTile)), 0);
        const int lastRow = std::min(static_cast<int>(std::floor((high + 1) / kTile)), tiles_.y - 1);
        for (int y = firstRow; y <= lastRow; ++y) {
            const auto [left, right] =
                SpanWithin(points, static_cast<float>(y * kTile - 1), static_cast<float>((y + 1) * kTile + 1));
            if (left > right) continue;
            const int first = std::max(static_cast<int>(std::floor((left - 1) / kTile)), 0);
            const int last = std::min(static_cast<int>(std::floor((right + 1) / kTile)), tiles_.x - 1);
            for (int x = first; x <= last; ++x) {
                const std::size_t tile = static_cast<std::size_t>(y) * tiles_.x + x;
                if (index < cover[tile] || marked_[tile] != 0) continue;
                const Kept asked{turn ? turn->now : -1, k};
                if (turned && !turn->marksNow && kept_[tile] == asked) continue;
                if (lit(x, y)) {
                    ++marks;
                    marked_[tile] = 1;
                } else if (turned && turn->marksNow && keptTurning) {
                    kept_[tile] = asked;
                }
            }
        }
    }
    return marks;
}

void Damage::FindSteps(std::span<const Batcher::Corner> corners, std::span<const std::uint32_t> indices) {
    const auto items = items_;
    steps_.assign(items.size(), kColourStep);
    std::vector<Veil>& veils = veils_;
    veils.clear();
    const Vector2 scale = Vector2(frame_.viewport) / frame_.screen;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Batcher::Item& item = items[i];
        if (item.kind != Batcher::Kind::Plain || item.cornerCount != 4 || item.indexCount != 6) continue;
        const auto own = corners.subspan(item.firstCorner, 4);
        const Color32 colour = own[0].color;
        if (colour.a == 0 || colour.a == 255) continue;
        Vector2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
        bool even = true;
        for (const Batcher::Corner& corner : own) {
            even = even && corner.position.z == 1 &&
                   std::bit_cast<std::uint32_t>(corner.color) == std::bit_cast<std::uint32_t>(colour);
            low = glm::min(low, Vector2(corner.position) * scale);
            high = glm::max(high, Vector2(corner.position) * scale);
        }
        // A rectangle, upright, whose two triangles cover it.
        float area = 0;
        for (std::uint32_t k = 0; even && k < 6; k += 3) {
            std::array<Vector2, 3> at;
            for (std::uint32_t n = 0; n < 3; ++n) {
                const std::uint32_t index = indices[item.firstIndex + k + n];
                even = even && index >= item.firstCorner && index < item.firstCorner + 4;
                if (even) at[n] = Vector2(corners[index].position) * scale;
            }
            if (even) area += std::abs(Cross(at[1] - at[0], at[2] - at[0])) / 2;
        }
        for (const Batcher::Corner& corner : own) {
            const Vector2 at = Vector2(corner.position) * scale;
            even = even && (at.x == low.x || at.x == high.x) && (at.y == low.y || at.y == high.y);
        }
        const Vector2 size = high - low;
        if (!even || std::abs(area - size.x * size.y) > 1e-3f * size.x * size.y) continue;
        veils.push_back({i, {low, high}, 1 - static_cast<float>(colour.a) / 255});
    }
    if (veils.empty()) return;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Only what lies within the viewport is drawn.
        Reach reach = ReachOf(corners.subspan(items[i].firstCorner, items[i].cornerCount));
        reach = {glm::max(reach.low, Vector2(0)), glm::min(reach.high, Vector2(frame_.viewport))};
        float shows = 1;
        for (const Veil& veil : veils) {
            if (veil.at > i && veil.within.low.x <= reach.low.x && veil.within.low.y <= reach.low.y &&
                reach.high.x <= veil.within.high.x && reach.high.y <= veil.within.high.y)
                shows *= veil.shows;
        }
        steps_[i] = std::min(static_cast<int>(static_cast<float>(kColourStep) / shows), kMostVeiledStep);
    }
}

bool Damage::NearlyAsDrawn(std::span<const Batcher::Corner> corners, std::uint32_t firstDrawn, int step) const {
    for (std::size_t k = 0; k < corners.size(); ++k) {
        const Color32 now = corners[k].color, drawn = lastCorners_[firstDrawn + k].color;
        // The ends of a fade are drawn: what is opaque hides what lies beneath it, and what is clear adds nothing.
        const auto end = [](std::uint8_t alpha) { return alpha == 0 || alpha == 255; };
        if ((end(now.a) || end(drawn.a)) && now.a != drawn.a) return false;
        for (const auto channel : {&Color32::r, &Color32::g, &Color32::b, &Color32::a}) {
            if (std::abs(now.*channel - drawn.*channel) > step) return false;
        }
    }
    return true;
}

void Damage::FindCovers(const Batcher& batcher) {
    const std::size_t count = static_cast<std::size_t>(tiles_.x) * tiles_.y;
    cover_.assign(count, -1);
    coverBefore_.assign(count, -1);
    const std::span<const Batcher::Corner> corners = drawn_;
    const auto indices = batcher.indices();
    const auto items = items_;
    const Atlas& atlas = Atlas::Instance();
    const Vector2 scale = Vector2(frame_.viewport) / frame_.screen;
    // Covers are looked for only among the tiles that changes touch: an opaque backdrop that fills the window is not
    // walked tile by tile where a twinkle alone has changed.
    within_ = {{0, 0}, tiles_ - 1};
    if (!touched_.empty()) {
        within_ = {tiles_, glm::ivec2(-1)};
        for (int y = 0; y < tiles_.y; ++y) {
            const auto row = std::span(touched_).subspan(static_cast<std::size_t>(y) * tiles_.x, tiles_.x);
            const auto first = std::ranges::find(row, char{1});
            if (first == row.end()) continue;
            const auto last = std::ranges::find(std::ranges::reverse_view(row), char{1});
            within_.first = glm::min(within_.first, glm::ivec2(static_cast<int>(first - row.begin()), y));
            within_.last = glm::max(within_.last, glm::ivec2(static_cast<int>(row.rend() - last) - 1, y));
        }
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Batcher::Item& item = items[i];
        if (item.picture < 0 || (item.kind != Batcher::Kind::Plain && item.kind != Batcher::Kind::Picture)) continue;
        const Atlas::Coverage* coverage = item.kind == Batcher::Kind::Plain ? nullptr : &atlas.coverage(item.picture);
        if (coverage && coverage->opaque.empty()) continue;
        // The sheet that the item is drawn from: a picture may lie on several, each in a cell of its own.
        const int sheet = batcher.batches()[item.batch].sheet;
        const auto own = corners.subspan(item.firstCorner, item.cornerCount);
        const Tiles reach = TilesOf(own);
        if (reach.last.x < within_.first.x || within_.last.x < reach.first.x || reach.last.y < within_.first.y ||
            within_.last.y < reach.first.y) {
            continue;
        }
        // Without perspective, so that texture coordinates follow the pixels evenly.
        const float z = own.front().position.z;
        if (z < kNearest ||
            std::ranges::any_of(
                own, [z](const Batcher::Corner& corner) { return corner.color.a != 255 || corner.position.z != z; })) {
            continue;
        }
        const auto corner = [&](std::uint32_t k) -> const Batcher::Corner& {
            return corners[indices[item.firstIndex + k]];
        };
        for (std::uint32_t k = 0; k + 2 < item.indexCount;) {
            const std::array<std::uint32_t, 3> first{indices[item.firstIndex + k], indices[item.firstIndex + k + 1],
                                                     indices[item.firstIndex + k + 2]};
            Piece piece;
            for (int n = 0; n < 3; ++n) {
                piece.at[n] = Vector2(corner(k + n).position) / z * scale;
                piece.uv[n] = Vector2(corner(k + n).uv);
            }
            std::uint32_t used = 3;
            // A quad's two triangles share a side. Joined, a tile on its diagonal is covered too.
            const auto quad = k + 5 < item.indexCount
                                  ? QuadOf(first, {indices[item.firstIndex + k + 3], indices[item.firstIndex + k + 4],
                                                   indices[item.firstIndex + k + 5]})
                                  : std::nullopt;
            if (quad) {
                Piece joined;
                joined.count = 4;
                for (int n = 0; n < 4; ++n) {
                    joined.at[n] = Vector2(corners[(*quad)[n]].position) / z * scale;
                    joined.uv[n] = Vector2(corners[(*quad)[n]].uv);
                }
                // And one picture across both, as one affine map gives it.
                constexpr float kNear = 1e-5f;
                if (Convex(joined.at) &&
                    (coverage ? OneMapAcross(joined.at, joined.uv, kNear)
                              : Cross(joined.at[1] - joined.at[0], joined.at[3] - joined.at[0]) != 0)) {
                    piece = joined;
                    used = 6;
                }
            }
            Cover(piece, static_cast<std::int32_t>(i), matches_[i], coverage,
                  coverage ? &atlas.cell(item.picture, sheet) : nullptr, sheet);
            k += used;
        }
    }
}

void Damage::Cover(const Piece& piece, std::int32_t index, std::int32_t match, const Atlas::Coverage* coverage,
                   const Atlas::Cell* cell, int sheet) {
    float low = std::numeric_limits<float>::max(), high = std::numeric_limits<float>::lowest();
    for (int n = 0; n < piece.count; ++n) {
        low = std::min(low, piece.at[n].y);
        high = std::max(high, piece.at[n].y);
    }
    const float turn = Cross(piece.at[1] - piece.at[0], piece.at[2] - piece.at[1]) > 0 ? 1.0f : -1.0f;
    // Window pixels to blocks of the picture's cell, through the first triangle.
    std::optional<ToPicture> toBlocks;
    if (coverage) {
        const Vector2 size = Atlas::Instance().size(sheet);
        const auto block = [&](Vector2 uv) {
            return (uv * size - Vector2(cell->corner)) / static_cast<float>(Atlas::kAlignment);
        };
        toBlocks = ToPicture::Through({piece.at[0], piece.at[1], piece.at[piece.count - 1]},
                                      {block(piece.uv[0]), block(piece.uv[1]), block(piece.uv[piece.count - 1])});
        if (!toBlocks) return;
    }
    const auto opaque = [&](int column, int row) {
        const auto [least, most] =
            toBlocks->Bounds(Vector2{column * kTile, row * kTile},
                             glm::min(Vector2{(column + 1) * kTile, (row + 1) * kTile}, Vector2(frame_.viewport)));
        const glm::ivec2 first = glm::ivec2(glm::floor(least)), last = glm::ivec2(glm::ceil(most)) - 1;
        if (first.x < 0 || first.y < 0 || last.x >= coverage->size.x || last.y >= coverage->size.y) return false;
        for (int y = first.y; y <= last.y; ++y) {
            for (int x = first.x; x <= last.x; ++x) {
                if (!coverage->opaque[static_cast<std::size_t>(y) * coverage->size.x + x]) return false;
            }
        }
        return true;
    };
    const int firstRow = std::max(static_cast<int>(std::floor(low / kTile)), within_.first.y);
    const int lastRow = std::min(static_cast<int>(std::floor(high / kTile)), within_.last.y);
    for (int row = firstRow; row <= lastRow; ++row) {
        // The tiles of this row whose four corners lie inside every side.
        float left = std::numeric_limits<float>::lowest(), right = std::numeric_limits<float>::max();
        for (int n = 0; n < piece.count; ++n) {
            const Vector2 from = piece.at[n], side = piece.at[(n + 1) % piece.count] - from;
            for (const int y : {row * kTile, std::min((row + 1) * kTile, frame_.viewport.y)}) {
                // Inside where turn * Cross(side, (x, y) - from) >= 0, which is slope * x + offset >= 0.
                const float slope = -turn * side.y,
                            offset = turn * (side.x * (static_cast<float>(y) - from.y) + side.y * from.x);
                if (slope > 0) {
                    left = std::max(left, -offset / slope);
                } else if (slope < 0) {
                    right = std::min(right, -offset / slope);
                } else if (offset < 0) {
                    right = left - 1;
                }
            }
        }
        if (left > right) continue;
        const int first = std::max(static_cast<int>(std::ceil(left / kTile)), within_.first.x);
        const int last = right >= static_cast<float>(frame_.viewport.x)
                             ? within_.last.x
                             : std::min(static_cast<int>(std::floor(right / kTile)) - 1, within_.last.x);
        for (int column = first; column <= last; ++column) {
            const std::size_t tile = static_cast<std::size_t>(row) * tiles_.x + column;
            if (!touched_.empty() && !touched_[tile]) continue;
            if (coverage && !opaque(column, row)) continue;
            cover_[tile] = index;
            if (match >= 0) coverBefore_[tile] = match;
        }
    }
}

Damage::Tiles Damage::TilesOf(const Box& box) const {
    return {box.min / kTile, (box.min + box.size - 1) / kTile};
}

bool Damage::Hidden(const Tiles& tiles, std::int32_t index) const {
    for (int y = tiles.first.y; y <= tiles.last.y; ++y) {
        for (int x = tiles.first.x; x <= tiles.last.x; ++x) {
            if (cover_[static_cast<std::size_t>(y) * tiles_.x + x] <= index) return false;
        }
    }
    return tiles.first.x <= tiles.last.x && tiles.first.y <= tiles.last.y;
}

void Damage::Gather(bool closeSteps) {
    rects_.clear();
    // For each column, the box that covers it in the row below, or -1; and the same for this row.
    endingBelow_.assign(static_cast<std::size_t>(tiles_.x), -1);
    ending_.assign(static_cast<std::size_t>(tiles_.x), -1);
    const auto marked = [&](int x, int y) { return marked_[static_cast<std::size_t>(y) * tiles_.x + x] != 0; };
    const auto blank = [&](int first, int end, int y) {
        for (int x = first; x < end; ++x) {
            if (marked(x, y)) return false;
        }
        return true;
    };
    for (int y = 0; y < tiles_.y; ++y) {
        for (int x = 0; x < tiles_.x;) {
            if (!marked(x, y)) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < tiles_.x && marked(x, y)) ++x;
            const glm::ivec2 min{start * kTile, y * kTile};
            const Box box{min, glm::min(glm::ivec2{x * kTile, (y + 1) * kTile}, frame_.viewport) - min};
            // Joined to the one below it where they span the same columns.
            std::int32_t below = endingBelow_[start];
            if (below >= 0 && rects_[below].min.x == box.min.x && rects_[below].size.x == box.size.x &&
                rects_[below].min.y + rects_[below].size.y == box.min.y) {
                rects_[below].size.y += box.size.y;
                std::fill(ending_.begin() + start, ending_.begin() + x, below);
                continue;
            }
            // Or where they nearly do, as along a slanted edge, whose runs step a tile a row: both are widened to
            // span the columns of either, where that marks no more than a few tiles that lie in no box.
            if (closeSteps) {
                below = -1;
                int boxes = 0;
                // Those that touch it, corners too.
                for (int column = std::max(start - 1, 0); column < std::min(x + 1, tiles_.x); ++column) {
                    const std::int32_t at = endingBelow_[column];
                    if (at >= 0 && at != below) ++boxes, below = at;
                }
                if (boxes == 1 && rects_[below].min.y + rects_[below].size.y == box.min.y) {
                    Box& joined = rects_[below];
                    const int first = joined.min.x / kTile, end = (joined.min.x + joined.size.x + kTile - 1) / kTile;
                    const int height = joined.size.y / kTile, low = std::min(first, start), high = std::max(end, x);
                    const int extra = height * (first - low + high - end) + (start - low) + (high - x);
                    bool free = extra <= kMostStep && blank(low, start, y) && blank(x, high, y);
                    for (int row = y - height; row < y && free; ++row)
                        free = blank(low, first, row) && blank(end, high, row);
                    if (free) {
                        for (int row = y - height; row <= y; ++row) {
                            std::fill_n(marked_.begin() + static_cast<std::ptrdiff_t>(row) * tiles_.x + low, high - low,
                                        1);
                        }
                        joined.min.x = low * kTile;
                        joined.size.x = std::min(high * kTile, frame_.viewport.x) - joined.min.x;
                        joined.size.y += box.size.y;
                        std::fill(ending_.begin() + low, ending_.begin() + high, below);
                        x = high;
                        continue;
                    }
                }
            }
            std::fill(ending_.begin() + start, ending_.begin() + x, static_cast<std::int32_t>(rects_.size()));
            rects_.push_back(box);
        }
        std::swap(ending_, endingBelow_);
        std::ranges::fill(ending_, -1);
    }
    // Where the boxes up to each reach, for `Pick`.
    reachedUp_.clear();
    for (const Box& box : rects_)
        reachedUp_.push_back(std::max(reachedUp_.empty() ? 0 : reachedUp_.back(), box.min.y + box.size.y));
}

void Damage::CloseGaps() {
    for (int y = 0; y < tiles_.y; ++y) {
        const auto row = marked_.begin() + static_cast<std::ptrdiff_t>(y) * tiles_.x;
        int lastMarked = -1;
        for (int x = 0; x < tiles_.x; ++x) {
            if (!row[x]) continue;
            if (lastMarked >= 0 && x - lastMarked - 1 <= kMostGap) std::fill(row + lastMarked + 1, row + x, 1);
            lastMarked = x;
        }
    }
}

void Damage::Coarsen(int block) {
    for (int row = 0; row < tiles_.y; row += block) {
        for (int column = 0; column < tiles_.x; column += block) {
            const int lastRow = std::min(row + block, tiles_.y), lastColumn = std::min(column + block, tiles_.x);
            bool any = false;
            for (int y = row; y < lastRow && !any; ++y) {
                for (int x = column; x < lastColumn && !any; ++x)
                    any = marked_[static_cast<std::size_t>(y) * tiles_.x + x];
            }
            if (!any) continue;
            for (int y = row; y < lastRow; ++y)
                std::fill_n(marked_.begin() + static_cast<std::ptrdiff_t>(y) * tiles_.x + column, lastColumn - column,
                            1);
        }
    }
}

void Damage::Sum() {
    const int columns = tiles_.x + 1;
    sums_.assign(static_cast<std::size_t>(columns) * (tiles_.y + 1), 0);
    for (int y = 0; y < tiles_.y; ++y) {
        for (int x = 0; x < tiles_.x; ++x) {
            const auto at = [&](int column, int row) { return static_cast<std::size_t>(row) * columns + column; };
            sums_[at(x + 1, y + 1)] = marked_[static_cast<std::size_t>(y) * tiles_.x + x] + sums_[at(x, y + 1)] +
                                      sums_[at(x + 1, y)] - sums_[at(x, y)];
        }
    }
}

Damage::Reach Damage::ReachOf(std::span<const Batcher::Corner> corners) const {
    const Vector2 scale = Vector2(frame_.viewport) / frame_.screen;
    Vector2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (const Batcher::Corner& corner : corners) {
        if (corner.position.z < kNearest) return {Vector2(-1), Vector2(frame_.viewport) + 1.0f};
        const Vector2 point = Vector2(corner.position) / corner.position.z * scale;
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return {low - 1.0f, high + 1.0f};
}

Damage::Tiles Damage::TilesOf(std::span<const Batcher::Corner> corners) const {
    const Reach reach = ReachOf(corners);
    return {glm::max(glm::ivec2(glm::floor(reach.low / float(kTile))), glm::ivec2(0)),
            glm::min(glm::ivec2(glm::floor(reach.high / float(kTile))), tiles_ - 1)};
}

bool Damage::SlantedSidesShow(const Batcher& batcher, const Batcher::Item& item) const {
    if (item.kind == Batcher::Kind::Glyph || item.kind == Batcher::Kind::Mixed) return false;
    const std::span<const Batcher::Corner> corners = drawn_;
    const auto indices = batcher.indices().subspan(item.firstIndex, item.indexCount);
    const Vector2 scale = Vector2(frame_.viewport) / frame_.screen;
    // The sides that two of its triangles share lie inside it.
    using Side = std::pair<std::array<float, 2>, std::array<float, 2>>;
    edges_.clear();
    for (std::uint32_t k = 0; k + 2 < item.indexCount; k += 3) {
        for (std::uint32_t n = 0; n < 3; ++n) {
            const Vector3 &a = corners[indices[k + n]].position, &b = corners[indices[k + (n + 1) % 3]].position;
            const Side side{{a.x, a.y}, {b.x, b.y}};
            edges_.push_back(side.first < side.second ? side : Side{side.second, side.first});
        }
    }
    std::ranges::sort(edges_);
    const Atlas& atlas = Atlas::Instance();
    const bool picture = item.kind == Batcher::Kind::Picture && item.picture > 0;
    const int sheet = batcher.batches()[item.batch].sheet;
    const Atlas::Coverage* coverage = picture ? &atlas.coverage(item.picture) : nullptr;
    for (std::uint32_t k = 0; k + 2 < item.indexCount; k += 3) {
        for (std::uint32_t n = 0; n < 3; ++n) {
            const Batcher::Corner &a = corners[indices[k + n]], &b = corners[indices[k + (n + 1) % 3]];
            if (a.position.z < kNearest || b.position.z < kNearest) return true;
            const Vector2 from = InWindow(a, scale), to = InWindow(b, scale);
            // Upright to well within the rasteriser's rounding of places.
            constexpr float kUpright = 1e-3f;
            if (std::abs(from.x - to.x) < kUpright || std::abs(from.y - to.y) < kUpright) continue;
            Side side{{a.position.x, a.position.y}, {b.position.x, b.position.y}};
            if (side.second < side.first) std::swap(side.first, side.second);
            const auto [first, last] = std::ranges::equal_range(edges_, side);
            if (last - first > 1) continue;
            // Plain colour shows to its sides, and so may a texture of its own, or a picture not yet drawn.
            if (!coverage || coverage->held.empty()) return true;
            // What a pixel on the side reads: the texels along it, and as far as a sampler reaches from them at the
            // levels of a picture drawn up to twice smaller.
            constexpr float kReach = 3;
            const Vector2 sheetSize(atlas.size(sheet)), cellCorner(atlas.cell(item.picture, sheet).corner);
            const Vector2 texelFrom = Vector2(a.uv) * sheetSize - cellCorner,
                          texelTo = Vector2(b.uv) * sheetSize - cellCorner;
            if (coverage->HoldsAnything(glm::ivec2(glm::floor(glm::min(texelFrom, texelTo) - kReach)),
                                        glm::ivec2(glm::floor(glm::max(texelFrom, texelTo) + kReach)))) {
                return true;
            }
        }
    }
    return false;
}

void Damage::FindWholes() {
    wholes_.clear();
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const Batcher::Item& item = items_[i];
        const auto corners = std::span<const Batcher::Corner>(drawn_).subspan(item.firstCorner, item.cornerCount);
        const Tiles tiles = TilesOf(corners);
        const glm::ivec2 span = tiles.last - tiles.first + 1;
        if (span.x <= 0 || span.y <= 0) continue;
        const bool small = (item.kind == Batcher::Kind::Picture || item.kind == Batcher::Kind::Plain) &&
                           span.x * span.y <= kSmallItemTiles;
        if (small || Shaded(corners)) {
            wholes_.push_back({i, tiles, Whole::kYes});
        } else if (static_cast<float>(span.x * span.y) <= kMostSlantedShare * static_cast<float>(tiles_.x * tiles_.y)) {
            // The dearest question, which sorts the item's sides, is asked only of one that some marks reach.
            wholes_.push_back({i, tiles, Whole::kToAsk});
        }
    }
}

void Damage::Widen(const Batcher& batcher) {
    for (int round = 0; round < kMostWidenings; ++round) {
        bool widened = false;
        for (Whole& whole : wholes_) {
            const auto& [index, tiles, known] = whole;
            if (known == Whole::kNo) continue;
            const glm::ivec2 span = tiles.last - tiles.first + 1;
            int marked = 0;
            for (int y = tiles.first.y; y <= tiles.last.y; ++y) {
                for (int x = tiles.first.x; x <= tiles.last.x; ++x)
                    marked += marked_[static_cast<std::size_t>(y) * tiles_.x + x] != 0;
            }
            if (marked == 0 || marked == span.x * span.y) continue;
            if (known == Whole::kToAsk) {
                whole.known = SlantedSidesShow(batcher, items_[index]) ? Whole::kYes : Whole::kNo;
                if (whole.known == Whole::kNo) continue;
            }
            for (int y = tiles.first.y; y <= tiles.last.y; ++y) {
                for (int x = tiles.first.x; x <= tiles.last.x; ++x)
                    marked_[static_cast<std::size_t>(y) * tiles_.x + x] = 1;
            }
            widened = true;
        }
        if (!widened) return;
    }
}

int Damage::MarkedIn(const Tiles& tiles) const {
    if (tiles.first.x > tiles.last.x || tiles.first.y > tiles.last.y) return 0;
    const int columns = tiles_.x + 1;
    const auto sum = [&](int x, int y) { return sums_[static_cast<std::size_t>(y) * columns + x]; };
    return sum(tiles.last.x + 1, tiles.last.y + 1) - sum(tiles.first.x, tiles.last.y + 1) -
           sum(tiles.last.x + 1, tiles.first.y) + sum(tiles.first.x, tiles.first.y);
}

void Damage::Pick(const Batcher& batcher, bool all, std::size_t mostRuns) {
    indices_.clear();
    runs_.clear();
    pieces_.clear();
    runReach_.clear();
    candidates_.clear();
    // What nothing may be drawn before.
    const Reach everywhere{Vector2(std::numeric_limits<float>::lowest()), Vector2(std::numeric_limits<float>::max())};
    clearAlone_ = false;
    cut_.clear();
    copies_.clear();
    const std::span<const Batcher::Corner> corners = drawn_;
    const auto source = batcher.indices();
    corners_ = all ? corners : std::span<const Batcher::Corner>(cut_);
    const Vector2 scale = Vector2(frame_.viewport) / frame_.screen;
    // First what lies beneath, opaque, where no item hides it whole.
    if (under_) {
        // From the picture of it, before all runs: the whole viewport, or the tiles to mend.
        const Box whole{{0, 0}, frame_.viewport};
        for (const Box& box : all ? std::span<const Box>(&whole, 1) : std::span<const Box>(rects_)) {
            if (!Hidden(TilesOf(box), -1)) copies_.push_back(box);
        }
    } else if (!all) {
        // First the tiles are filled with the background, opaque: as a clear would, but with no other shader.
        const Atlas& atlas = Atlas::Instance();
        const Vector2 white = atlas.cell(atlas.white().data()->index).uv.center();
        Color32 background = frame_.background;
        background.a = 255;
        for (const Box& box : rects_) {
            if (Hidden(TilesOf(box), -1)) continue;
            const Vector2 low = Vector2(box.min) / scale, high = Vector2(box.min + box.size) / scale;
            const auto first = static_cast<std::uint32_t>(cut_.size());
            for (const Vector2& corner : {low, Vector2{high.x, low.y}, high, Vector2{low.x, high.y}})
                cut_.push_back({.position = {corner, 1}, .uv = {white, 0}, .effect = {}, .color = background});
            indices_.insert(indices_.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        }
        if (!indices_.empty()) {
            runs_.push_back({.firstIndex = 0,
                             .indexCount = static_cast<std::uint32_t>(indices_.size()),
                             .batch = 0,
                             .kind = Batcher::Kind::Plain,
                             .effects = false});
        }
        if (!runs_.empty()) {
            runReach_.push_back(everywhere);
            clearAlone_ = true;
        }
    }
    std::array<Batcher::Corner, 16> polygon;
    const auto items = items_;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Batcher::Item& item = items[i];
        const auto index = static_cast<std::int32_t>(i);
        if (item.indexCount == 0) continue;
        const auto at = static_cast<std::uint32_t>(indices_.size());
        if (all) {
            // What a later item hides everywhere is not drawn at all.
            if (Hidden(TilesOf(corners.subspan(item.firstCorner, item.cornerCount)), index)) continue;
            indices_.insert(indices_.end(), source.begin() + item.firstIndex,
                            source.begin() + item.firstIndex + item.indexCount);
        } else {
            // Whole, where all it may touch is drawn anew; else each triangle, or quad (`PieceOf`), is cut to each
            // block to mend that it may touch. Not some of each: where a whole triangle met a cut one, the corners cut
            // along their side would not lie on it exactly, and a pixel between them could be missed.
            const Tiles tiles = TilesOf(corners.subspan(item.firstCorner, item.cornerCount));
            const int marked = MarkedIn(tiles);
            // Nor is any of it where it touches no tile to mend: as a twinkle beneath a veil is mended, the other items
            // there are passed over whole, not triangle by triangle.
            if (marked == 0) continue;
            const bool whole = marked == (tiles.last.x - tiles.first.x + 1) * (tiles.last.y - tiles.first.y + 1);
            std::array<Batcher::Corner, 4> piece;
            for (std::uint32_t k = 0, used = 3; k + 2 < item.indexCount; k += used) {
                // Drawn whole, an item is drawn as its own triangles: pairing them would spare nothing.
                used = PieceOf(corners, source, item, k, !whole, piece);
                const std::span<const Batcher::Corner> outline(piece.data(), used == 3 ? 3 : 4);
                Vector2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
                bool anywhere = false;
                for (const Batcher::Corner& corner : outline) {
                    anywhere = anywhere || corner.position.z < kNearest;
                    const Vector2 point = Vector2(corner.position) / std::max(corner.position.z, kNearest) * scale;
                    low = glm::min(low, point);
                    high = glm::max(high, point);
                }
                const Tiles tiles = TilesOf(outline);
                if (!anywhere && Hidden(tiles, index)) continue;
                if (whole) {
                    // As the item's own triangles.
                    for (std::uint32_t n = k; n < k + used; ++n) {
                        indices_.push_back(static_cast<std::uint32_t>(cut_.size()));
                        cut_.push_back(corners[source[item.firstIndex + n]]);
                    }
                    continue;
                }
                // None of the boxes before the first that reaches up to the triangle does.
                const auto from = anywhere ? reachedUp_.begin()
                                           : std::ranges::lower_bound(reachedUp_, static_cast<int>(std::floor(low.y)));
                for (const Box& box : std::span(rects_).subspan(static_cast<std::size_t>(from - reachedUp_.begin()))) {
                    const Vector2 min = box.min, max = box.min + box.size;
                    // The boxes lie row by row from the bottom up: none after this one reaches down to the triangle.
                    if (!anywhere && high.y < min.y) break;
                    if (!anywhere && (high.x < min.x || max.x < low.x || max.y < low.y)) continue;
                    const Tiles inBox{glm::max(tiles.first, box.min / kTile),
                                      glm::min(tiles.last, (box.min + box.size - 1) / kTile)};
                    if (!anywhere && Hidden(inBox, index)) continue;
                    const std::uint32_t count = Batcher::Cut(outline, Rect{min / scale, (max - min) / scale}, polygon);
                    const auto first = static_cast<std::uint32_t>(cut_.size());
                    cut_.insert(cut_.end(), polygon.begin(), polygon.begin() + count);
                    for (std::uint32_t i = 2; i < count; ++i)
                        indices_.insert(indices_.end(), {first, first + i - 1, first + i});
                }
            }
            // The cut corners may have moved in memory.
            corners_ = cut_;
        }
        const auto count = static_cast<std::uint32_t>(indices_.size()) - at;
        if (count == 0) continue;
        const Batcher::Batch& batch = batcher.batches()[item.batch];
        // Plain colour reads the atlas's white, which is white at every level, and glyphs read a page of their own.
        const bool enlarged = item.kind != Batcher::Kind::Picture ||
                              (!(batch.picture && *batch.picture) &&
                               Enlarged(corners, source, item, scale, Atlas::Instance().size(batch.sheet)));
        // A glyph's effect tells the edges of its face and outline, which its pixels always compute.
        const bool effects =
            item.kind != Batcher::Kind::Glyph &&
            std::ranges::any_of(corners.subspan(item.firstCorner, item.cornerCount), [](const Batcher::Corner& corner) {
                return corner.effect.x != 0 || corner.effect.z != 0;
            });
        candidates_.push_back({{at, count, item.batch, item.kind, enlarged, effects},
                               ReachOf(corners.subspan(item.firstCorner, item.cornerCount))});
    }
    // Each kind of item, and each way of reading the picture, in runs of its own, and neighbours joined where that
    // takes too many; only if that is not enough, in runs of each picture whatever their kinds: a pixel then computes
    // what the others of its run need too.
    const std::size_t fixed = runs_.size();
    const bool clear = clearAlone_;
    const Run first = fixed > 0 ? runs_.front() : Run{};
    for (const bool loose : {false, true}) {
        // The items' indices in their own order again.
        if (loose) std::swap(indices_, ordered_);
        runs_.resize(fixed);
        if (fixed > 0) runs_.front() = first;
        runReach_.resize(fixed);
        pieces_.clear();
        clearAlone_ = clear;
        for (const auto& [piece, reach] : candidates_) Place(batcher, piece, reach, loose);
        Order();
        Join(batcher, mostRuns);
        if (runs_.size() <= mostRuns) break;
    }
}

bool Damage::Binds(const Batcher& batcher, const Run& a, const Run& b) {
    const Batcher::Batch &first = batcher.batches()[a.batch], &second = batcher.batches()[b.batch];
    const auto own = [](const Batcher::Batch& batch) { return batch.picture ? batch.picture->data().get() : nullptr; };
    return first.picture.has_value() == second.picture.has_value() && own(first) == own(second) &&
           (own(first) || first.sheet == second.sheet) && first.repeats == second.repeats &&
           (!first.glyphs || !second.glyphs || first.glyphs == second.glyphs);
}

void Damage::Place(const Batcher& batcher, const Run& piece, const Reach& reach, bool loose) {
    // The clear joins the first of the atlas's pictures, which cost no more for it, and reads alike from any level.
    if (clearAlone_ && piece.kind == Batcher::Kind::Picture && runs_.front().batch == piece.batch) {
        runs_.front().kind = Batcher::Kind::Picture;
        runs_.front().enlarged = piece.enlarged;
        runs_.front().effects = piece.effects;
        clearAlone_ = false;
        pieces_.push_back({piece.firstIndex, piece.indexCount, 0});
        return;
    }
    clearAlone_ = false;
    // Into the latest run that draws alike, unless that would draw it before an item that it overlaps, in a run
    // between: batches of one sheet or texture, parted only by others that lie elsewhere, as the rows of a list with a
    // picture of its own each, take one draw call, not one each.
    for (std::size_t r = runs_.size(); r-- > 0;) {
        Run& run = runs_[r];
        if ((loose || (run.kind == piece.kind && run.enlarged == piece.enlarged)) && Binds(batcher, run, piece)) {
            // The batch whose glyph page the run needs, if any does.
            if (!batcher.batches()[run.batch].glyphs) run.batch = piece.batch;
            run.kind = Batcher::Together(run.kind, piece.kind);
            run.enlarged = run.enlarged && piece.enlarged;
            run.effects = run.effects || piece.effects;
            runReach_[r] = {glm::min(runReach_[r].low, reach.low), glm::max(runReach_[r].high, reach.high)};
            pieces_.push_back({piece.firstIndex, piece.indexCount, r});
            return;
        }
        if (runReach_[r].Meets(reach)) break;
    }
    pieces_.push_back({piece.firstIndex, piece.indexCount, runs_.size()});
    runs_.push_back({0, 0, piece.batch, piece.kind, piece.enlarged, piece.effects});
    runReach_.push_back(reach);
}

void Damage::Order() {
    ordered_.clear();
    for (std::size_t r = 0; r < runs_.size(); ++r) {
        Run& run = runs_[r];
        // The triangles that it began with, the clear's or the copy's, and then its items', in their order.
        const auto first = static_cast<std::uint32_t>(ordered_.size());
        ordered_.insert(ordered_.end(), indices_.begin() + run.firstIndex,
                        indices_.begin() + run.firstIndex + run.indexCount);
        for (const Placed& piece : pieces_) {
            if (piece.run == r)
                ordered_.insert(ordered_.end(), indices_.begin() + piece.first,
                                indices_.begin() + piece.first + piece.count);
        }
        run.firstIndex = first;
        run.indexCount = static_cast<std::uint32_t>(ordered_.size()) - first;
    }
    std::swap(indices_, ordered_);
}

void Damage::Join(const Batcher& batcher, std::size_t mostRuns) {
    while (runs_.size() > mostRuns) {
        std::size_t cheapest = runs_.size();
        for (std::size_t i = 0; i + 1 < runs_.size(); ++i) {
            if (!Binds(batcher, runs_[i], runs_[i + 1])) continue;
            const auto cost = [&](std::size_t at) { return runs_[at].indexCount + runs_[at + 1].indexCount; };
            if (cheapest == runs_.size() || cost(i) < cost(cheapest)) cheapest = i;
        }
        if (cheapest == runs_.size()) return;
        Run& joined = runs_[cheapest];
        if (!batcher.batches()[joined.batch].glyphs) joined.batch = runs_[cheapest + 1].batch;
        joined.indexCount += runs_[cheapest + 1].indexCount;
        joined.kind = Batcher::Together(joined.kind, runs_[cheapest + 1].kind);
        joined.enlarged = joined.enlarged && runs_[cheapest + 1].enlarged;
        joined.effects = joined.effects || runs_[cheapest + 1].effects;
        runs_.erase(runs_.begin() + static_cast<std::ptrdiff_t>(cheapest) + 1);
    }
}

float Damage::share() const {
    float covered = 0;
    for (const Box& box : rects_) covered += static_cast<float>(box.size.x) * static_cast<float>(box.size.y);
    return covered / std::max(1.0f, static_cast<float>(frame_.viewport.x) * static_cast<float>(frame_.viewport.y));
}

Damage::Plan Damage::Compare(const Batcher& batcher, const Frame& frame, const Part& part) {
    const auto all = batcher.items();
    const std::size_t first = std::min(part.first, all.size());
    items_ = all.subspan(first, std::min(part.end, all.size()) - first);
    under_ = part.under;
    Hash(batcher);
    std::span<const Batcher::Corner> corners = batcher.corners();
    const auto indices = batcher.indices();
    const auto items = items_;
    const auto sheetOf = [&](const Batcher::Item& item) { return batcher.batches()[item.batch].sheet; };
    const auto lastSheetOf = [&](const Batcher::Item& item) { return lastSheets_[item.batch]; };

    Plan plan = Plan::Whole;
    const bool comparable = known_ && frame == frame_;
    bool changed = !comparable || items.size() != lastItems_.size();
    matches_.assign(items.size(), -1);
    if (comparable) {
        FindSteps(corners, indices);
        matched_.assign(lastItems_.size(), 0);
        // Matched in order: one that kept its look but not its place among the others counts as changed.
        std::int64_t lastMatch = -1;
        for (std::size_t i = 0; i < items.size(); ++i) {
            const auto found =
                std::ranges::lower_bound(last_, Known{hashes_[i], static_cast<std::uint32_t>(lastMatch + 1)});
            if (lastMatch + 1 < static_cast<std::int64_t>(lastItems_.size()) && found != last_.end() &&
                found->hash == hashes_[i]) {
                lastMatch = found->index;
                if (NearlyAsDrawn(corners.subspan(items[i].firstCorner, items[i].cornerCount),
                                  lastItems_[found->index].firstCorner, steps_[i])) {
                    matched_[found->index] = 1;
                    matches_[i] = static_cast<std::int32_t>(found->index);
                    continue;
                }
            }
            changed = true;
        }
    }
    // An item that may only have turned from one of the last frame's in its place among the others, as turning
    // rays do.
    turns_.assign(items.size(), -1);
    turnedFrom_.assign(lastItems_.size(), -1);
    turned_.assign(items.size(), 0);
    if (comparable) {
        std::size_t next = 0;
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (matches_[i] >= 0) {
                next = static_cast<std::size_t>(matches_[i]) + 1;
                turned_[i] = lastTurned_[matches_[i]];
                continue;
            }
            for (std::size_t last = next; last < lastItems_.size() && !matched_[last]; ++last) {
                if (!MayHaveTurned(batcher, items[i], last)) continue;
                const float turned = lastTurned_[last] + TurnedFrom(corners, indices, items[i], last);
                if (turned > kMostTurnKept) break;
                turns_[i] = static_cast<std::int32_t>(last);
                turnedFrom_[last] = static_cast<std::int32_t>(i);
                turned_[i] = turned;
                next = last + 1;
                break;
            }
        }
    }
    // From here on, what is drawn: an item kept as it was, or turned, keeps the colour that it was drawn in.
    // Only the corners and indices of these items are ever read, and of a part they are a share of the frame's.
    const auto ownCorners = OwnOf(items, &Batcher::Item::firstCorner, &Batcher::Item::cornerCount);
    const auto ownIndices = OwnOf(items, &Batcher::Item::firstIndex, &Batcher::Item::indexCount);
    drawn_.resize(corners.size());
    std::copy(corners.begin() + ownCorners.first, corners.begin() + ownCorners.second,
              drawn_.begin() + ownCorners.first);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::int32_t before = matches_[i] >= 0 ? matches_[i] : turns_[i];
        if (before < 0) continue;
        const std::uint32_t from = lastItems_[before].firstCorner;
        for (std::uint32_t k = 0; k < items[i].cornerCount; ++k)
            drawn_[items[i].firstCorner + k].color = lastCorners_[from + k].color;
    }
    corners = drawn_;
    frame_ = frame;
    tiles_ = (frame.viewport + kTile - 1) / kTile;
    const bool redrawnBeneath = under_ && under_->plan_ != Plan::Keep;
    changed_ = changed;
    const std::span<const char> behind =
        comparable && part.behind.size() == static_cast<std::size_t>(tiles_.x) * tiles_.y ? part.behind
                                                                                          : std::span<const char>();
    const auto markBehind = [&] {
        for (std::size_t tile = 0; tile < behind.size(); ++tile) marked_[tile] |= behind[tile];
    };
    changed = changed || std::ranges::any_of(behind, [](char tile) { return tile != 0; });
    if (!changed) {
        rects_.clear();
        plan = Plan::Keep;
    }
    if (changed || redrawnBeneath) {
        // Where nothing changes, whether anything is hidden does not matter: only the tiles that changes touch are
        // looked at, unless all is drawn anew.
        const std::size_t count = static_cast<std::size_t>(tiles_.x) * tiles_.y;
        touched_.clear();
        if (comparable) {
            marked_.assign(count, 0);
            uncovered_.assign(count, -1);
            // By their outlines alone: this only bounds where covers are looked for, and the marks that count are
            // made below, where each tile is asked whether the picture lights it.
            for (std::size_t i = 0; i < items.size(); ++i) {
                if (matches_[i] < 0) Mark(corners, indices, items[i], 0, uncovered_, std::nullopt);
            }
            for (std::size_t i = 0; i < lastItems_.size(); ++i) {
                if (!matched_[i]) Mark(lastCorners_, lastIndices_, lastItems_[i], 0, uncovered_, std::nullopt);
            }
            if (redrawnBeneath && under_->plan_ == Plan::Mend) {
                for (std::size_t tile = 0; tile < count; ++tile) marked_[tile] |= under_->marked_[tile];
            }
            markBehind();
            std::swap(touched_, marked_);
        }
        FindCovers(batcher);
    }
    large_.clear();
    compared_ = comparable;
    if (comparable && (changed || redrawnBeneath)) {
        marked_.assign(static_cast<std::size_t>(tiles_.x) * tiles_.y, 0);
        if (std::ranges::any_of(turns_, [](std::int32_t last) { return last >= 0; })) kept_.assign(marked_.size(), {});
        const auto large = static_cast<int>(kLargeShare * static_cast<float>(marked_.size()));
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (matches_[i] >= 0) continue;
            const Turn turn{lastCorners_, lastIndices_, turns_[i] >= 0 ? &lastItems_[turns_[i]] : nullptr,
                            static_cast<std::int32_t>(i), true};
            const int marks = Mark(corners, indices, items[i], static_cast<std::int32_t>(i), cover_, sheetOf(items[i]),
                                   turn.item ? &turn : nullptr);
            if (marks >= large) large_.push_back(i);
        }
        // Where what lies beneath has been drawn anew, so is what lies above it, unless it is hidden.
        if (redrawnBeneath && under_->plan_ == Plan::Mend) {
            for (std::size_t tile = 0; tile < marked_.size(); ++tile) {
                if (under_->marked_[tile] && cover_[tile] < 0) marked_[tile] = 1;
            }
        }
        markBehind();
        for (std::size_t i = 0; i < lastItems_.size(); ++i) {
            if (!matched_[i]) {
                const Turn turn{corners, indices, turnedFrom_[i] >= 0 ? &items[turnedFrom_[i]] : nullptr,
                                turnedFrom_[i], false};
                Mark(lastCorners_, lastIndices_, lastItems_[i], static_cast<std::int32_t>(i), coverBefore_,
                     lastSheetOf(lastItems_[i]), turn.item ? &turn : nullptr);
            }
        }
        CloseGaps();
        FindWholes();
        Widen(batcher);
        Gather(true);
        // What closing the steps marked may touch what is drawn whole; the boxes are gathered anew only if that
        // marks more.
        const std::size_t marks = MarkedCount();
        Widen(batcher);
        if (MarkedCount() != marks) Gather();
        // Marks scattered in many small boxes, as along the edges of turning rays, cost more in triangles, and in the
        // rasteriser's memory, than the pixels that they spare: they are taken in coarser blocks until few enough.
        for (int block = 2; rects_.size() > kMostBoxes && block <= kCoarsestBlock; block *= 2) {
            Coarsen(block);
            Widen(batcher);
            Gather();
        }
        Sum();
        plan = rects_.empty()                                                                           ? Plan::Keep
               : share() > (under_ ? kMostMendedOverPicture : kMostMended) || batcher.batches().empty() ? Plan::Whole
                                                                                                        : Plan::Mend;
    }
    if (redrawnBeneath && under_->plan_ == Plan::Whole) plan = Plan::Whole;
    mendsAllUnder_ = plan == Plan::Whole;
    if (plan == Plan::Mend && redrawnBeneath && under_->plan_ == Plan::Mend) {
        mendsAllUnder_ = true;
        for (std::size_t tile = 0; tile < marked_.size() && mendsAllUnder_; ++tile)
            mendsAllUnder_ = !under_->marked_[tile] || marked_[tile];
    }
    if (plan == Plan::Whole) rects_.clear();
    if (plan != Plan::Keep) Pick(batcher, plan == Plan::Whole, part.mostRuns);
    plan_ = plan;

    known_ = true;
    frame_ = frame;
    std::swap(last_, now_);
    std::swap(lastTurned_, turned_);
    std::swap(lastCorners_, drawn_);
    lastIndices_.resize(indices.size());
    std::copy(indices.begin() + ownIndices.first, indices.begin() + ownIndices.second,
              lastIndices_.begin() + ownIndices.first);
    lastItems_.assign(items.begin(), items.end());
    lastTextures_.clear();
    lastSheets_.clear();
    for (const Batcher::Batch& batch : batcher.batches()) {
        lastSheets_.push_back(batch.sheet);
        if (batch.picture && *batch.picture) lastTextures_.push_back(*batch.picture);
    }
    return plan;
}

void Damage::Forget() {
    known_ = false;
}

}  // namespace engine
