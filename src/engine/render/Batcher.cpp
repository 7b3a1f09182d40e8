#include "engine/render/Batcher.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <tuple>

#include "engine/render/pictures/Atlas.h"

namespace engine {
namespace {

using Corner = Batcher::Corner;

constexpr float kGlyphEdge = 0.5f;
/// Rounding may carry a coordinate this far out of its texture without making it repeat.
constexpr float kUvTolerance = 1e-3f;

Color32 Premultiplied(const Color& color, Blend blend = Blend::Alpha) {
    const float alpha = Clamp01(color.a);
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and cheaper than lround for each vertex
    const auto byte = [](float value) { return static_cast<std::uint8_t>(Clamp01(value) * 255 + 0.5f); };
    return {byte(color.r * alpha), byte(color.g * alpha), byte(color.b * alpha),
            byte(blend == Blend::Additive ? 0 : alpha)};
}

/// Tints and premultiplies vertex colours, of which neighbours mostly share one.
class Tinter {
public:
    Tinter(const Color& tint, Blend blend) : tint_(tint), blend_(blend), result_(Premultiplied(tint, blend)) {}

    Color32 operator()(Color32 color) {
        if (color != last_) result_ = Premultiplied(color.ToColor() * tint_, blend_);
        last_ = color;
        return result_;
    }

private:
    Color tint_;
    Blend blend_;
    Color32 last_;
    Color32 result_;
};

bool LeavesTexture(const Vertex& vertex) {
    return std::min(vertex.uv.x, vertex.uv.y) < -kUvTolerance || std::max(vertex.uv.x, vertex.uv.y) > 1 + kUvTolerance;
}

/// How far inside the left, bottom, right or top side of `clip` a corner lies.
float Inside(const Corner& corner, const Rect& clip, int side) {
    const int axis = side % 2;
    const Vector3& at = corner.position;
    return side < 2 ? at[axis] - clip.min[axis] * at.z : clip.max()[axis] * at.z - at[axis];
}

/// One bit for each side of `clip` that a corner lies beyond.
unsigned SidesCrossed(const Corner& corner, const Rect& clip) {
    unsigned sides = 0;
    for (int side = 0; side < 4; ++side) sides |= (Inside(corner, clip, side) < 0 ? 1u : 0u) << side;
    return sides;
}

Corner Between(const Corner& a, const Corner& b, float t) {
    // Most sides are of one colour, which blends to itself.
    const auto blend = [t](Color32 from, Color32 to) {
        return from == to ? from : Color32::From(Lerp(from.ToColor(), to.ToColor(), t));
    };
    return {Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t),        Lerp(a.effect, b.effect, t), a.map,
            blend(a.color, b.color),         blend(a.outline, b.outline)};
}

/// The map of the triangle with these corners. Under perspective, it is one across the screen, as its corners are
/// divided by their depths: across a glyph, that is nearly so.
Batcher::UvMap MapOf(const Corner& a, const Corner& b, const Corner& c) {
    if (std::min({a.position.z, b.position.z, c.position.z}) <= 0) return {};
    const auto at = [](const Corner& corner) { return Vector2(corner.position) / corner.position.z; };
    return Batcher::UvMap::Through({at(a), at(b), at(c)}, {Vector2(a.uv), Vector2(b.uv), Vector2(c.uv)});
}

/// Cuts the convex polygon of `count` corners at `from` by one side of `clip`, into `to`. Returns the corners left:
/// each cut adds one at most, or a few more through rounding.
std::uint32_t CutBySide(const Corner* from, std::uint32_t count, const Rect& clip, int side, Corner* to) {
    std::uint32_t kept = 0;
    for (std::uint32_t i = 0; i < count; ++i) {
        const Corner &start = from[i], &end = from[(i + 1) % count];
        const float inStart = Inside(start, clip, side), inEnd = Inside(end, clip, side);
        if (inStart >= 0) to[kept++] = start;
        // Worked out from the same end of a side whichever way round it is walked, so that two triangles that
        // share it, cut alike, still meet without a crack.
        if (inStart * inEnd < 0) {
            const auto key = [](const Corner& corner) {
                return std::tuple(corner.position.x, corner.position.y, corner.position.z);
            };
            to[kept++] = key(start) < key(end) ? Between(start, end, inStart / (inStart - inEnd))
                                               : Between(end, start, inEnd / (inEnd - inStart));
        }
    }
    return kept;
}

/// Where `clip` lies wholly inside a convex polygon of one depth and one colour, across which all that its corners
/// hold follows one affine map, as a triangle's or a sprite's quad's does: puts the rectangle's corners into `into`,
/// in the polygon's turn, and returns 4; else 0. Each cut by a side would only lead there the long way round, and a
/// rectangle to mend within a large picture, such as turning rays, is the most common cut.
std::uint32_t WithinConvex(std::span<const Corner> polygon, const Rect& clip, std::array<Corner, 16>& into) {
    const Corner& first = polygon.front();
    const float z = first.position.z;
    if (z <= 0) return 0;
    for (const Corner& corner : polygon) {
        if (corner.position.z != z || corner.color != first.color || corner.outline != first.outline) return 0;
    }
    const auto at = [z](const Corner& corner) { return Vector2(corner.position) / z; };
    const Vector2 origin = at(first), across = at(polygon[1]) - origin, up = at(polygon.back()) - origin;
    const float area = across.x * up.y - across.y * up.x;
    if (area == 0) return 0;
    // Each point as a sum of `across` and `up`, and what it holds by the same sum.
    const auto weights = [&](Vector2 point) {
        const Vector2 offset = point - origin;
        return Vector2{(offset.x * up.y - offset.y * up.x) / area, (across.x * offset.y - across.y * offset.x) / area};
    };
    const Corner& second = polygon[1];
    const Corner& last = polygon.back();
    const auto uvAt = [&](Vector2 weight) {
        return first.uv + weight.x * (second.uv - first.uv) + weight.y * (last.uv - first.uv);
    };
    const auto effectAt = [&](Vector2 weight) {
        return first.effect + weight.x * (second.effect - first.effect) + weight.y * (last.effect - first.effect);
    };
    constexpr float kTight = 1e-6f;
    const auto near = [](const Vector3& a, const Vector3& b) {
        return glm::all(glm::lessThanEqual(glm::abs(a - b), kTight * glm::max(Vector3(1), glm::abs(b))));
    };
    for (std::size_t n = 2; n + 1 < polygon.size(); ++n) {
        const Vector2 weight = weights(at(polygon[n]));
        if (!near(uvAt(weight), polygon[n].uv) || !near(effectAt(weight), polygon[n].effect)) return 0;
    }
    // Within every side, in the polygon's turn.
    const std::array<Vector2, 4> rectangle{clip.min, Vector2{clip.max().x, clip.min.y}, clip.max(),
                                           Vector2{clip.min.x, clip.max().y}};
    const float turn = area > 0 ? 1.0f : -1.0f;
    for (std::size_t n = 0; n < polygon.size(); ++n) {
        const Vector2 from = at(polygon[n]), side = at(polygon[(n + 1) % polygon.size()]) - from;
        for (const Vector2& point : rectangle) {
            if (turn * (side.x * (point.y - from.y) - side.y * (point.x - from.x)) < 0) return 0;
        }
    }
    for (std::size_t n = 0; n < 4; ++n) {
        const Vector2 point = rectangle[area > 0 ? n : 3 - n];
        const Vector2 weight = weights(point);
        into[n] = {.position = {point * z, z},
                   .uv = uvAt(weight),
                   .effect = effectAt(weight),
                   .map = last.map,
                   .color = first.color,
                   .outline = first.outline};
    }
    return 4;
}

/// Cuts a convex polygon of three or four corners to `clip`, into `into`, by each side in turn, passing the corners
/// between `into` and a spare array: one that lies inside is kept as it is, and one beyond a side is gone, without
/// cutting.
std::uint32_t CutConvex(std::span<const Corner> polygon, const Rect& clip, std::array<Corner, 16>& into) {
    unsigned all = ~0u, any = 0;
    for (const Corner& corner : polygon) {
        const unsigned sides = SidesCrossed(corner, clip);
        all &= sides;
        any |= sides;
    }
    if (all) return 0;
    if (any) {
        if (const std::uint32_t count = WithinConvex(polygon, clip, into)) return count;
    }
    std::ranges::copy(polygon, into.begin());
    auto count = static_cast<std::uint32_t>(polygon.size());
    if (any) {
        // Made once: a polygon of corners is a kilobyte to clear.
        thread_local std::array<Corner, 16> spare;
        Corner *from = into.data(), *to = spare.data();
        // Only by the sides that some corner lies beyond: what lies between corners within a side does too.
        for (int side = 0; side < 4; ++side) {
            if ((any >> side & 1u) == 0) continue;
            count = CutBySide(from, count, clip, side, to);
            std::swap(from, to);
        }
        if (from != into.data()) std::copy_n(from, count, into.begin());
    }
    // Whichever corner ends each triangle of the fan, it reads as the whole did.
    for (std::uint32_t i = 0; i < count; ++i) into[i].map = polygon.back().map;
    return count;
}

}  // namespace

Batcher::UvMap Batcher::UvMap::Through(const std::array<Vector2, 3>& at, const std::array<Vector2, 3>& to) {
    // In double: the origin lies far from the triangle, and its rounding is added to what every pixel reads.
    const glm::dvec2 across = glm::dvec2(at[1]) - glm::dvec2(at[0]), up = glm::dvec2(at[2]) - glm::dvec2(at[0]);
    const double area = across.x * up.y - across.y * up.x;
    if (area == 0) return {};
    // One division, not four: every glyph's triangles are mapped in every frame.
    const double inverse = 1 / area;
    const glm::dvec2 alongAcross = glm::dvec2(to[1]) - glm::dvec2(to[0]);
    const glm::dvec2 alongUp = glm::dvec2(to[2]) - glm::dvec2(to[0]);
    const glm::dvec2 perX = (alongAcross * up.y - alongUp * across.y) * inverse;
    const glm::dvec2 perY = (alongUp * across.x - alongAcross * up.x) * inverse;
    const glm::dvec2 origin =
        glm::dvec2(to[0]) - perX * static_cast<double>(at[0].x) - perY * static_cast<double>(at[0].y);
    return {.origin = Vector2(origin), .perX = Vector2(perX), .perY = Vector2(perY)};
}

bool Batcher::UvMap::Matches(const UvMap& other) const {
    constexpr float kRounding = 1e-5f;
    const auto near = [](Vector2 a, Vector2 b, float scale) {
        return glm::all(glm::lessThanEqual(glm::abs(a - b), Vector2(kRounding * scale)));
    };
    // A pixel's coordinates are the sum of the three parts, each as large as the largest.
    const float scale =
        std::max({1.0f, std::abs(origin.x), std::abs(origin.y), std::abs(other.origin.x), std::abs(other.origin.y)});
    return near(origin, other.origin, scale) && near(perX, other.perX, scale) && near(perY, other.perY, scale);
}

void Batcher::Clear() {
    view_ = {};
    clip_.reset();
    corners_.clear();
    indices_.clear();
    batches_.clear();
    items_.clear();
    atlasPictures_.clear();
    sheet_ = 0;
}

int Batcher::SheetFor(int index) const {
    const Atlas& atlas = Atlas::Instance();
    if (atlas.OnSheet(index, sheet_)) return sheet_;
    return atlas.HomeSheet(index);
}

void Batcher::Add(const Mesh& mesh, const Affine& transform, const Texture& texture, Color tint,
                  const Material& material) {
    tint = tint * material.color();
    if (mesh.indices.empty() || tint.a <= 0) return;

    const Atlas& atlas = Atlas::Instance();
    const Texture& shown = texture ? texture : material.texture() ? material.texture() : atlas.white();
    const Vector2 offset = glm::fract(material.textureOffset());
    const bool repeats = offset != Vector2(0) || std::ranges::any_of(mesh.vertices, LeavesTexture);
    Rect uv{{offset.x, 1 - offset.y}, {1, -1}};
    if (const int index = shown.data()->index; index < 0 || (repeats && shown != atlas.white())) {
        UsePicture(shown, repeats);
    } else {
        sheet_ = SheetFor(index);
        UsePicture({}, false, sheet_);
        atlasPictures_.push_back({index, sheet_});
        const Atlas::Cell& cell = atlas.cell(index, sheet_);
        uv = shown == atlas.white() ? Rect{cell.uv.center(), {0, 0}} : cell.uv;
    }

    const auto first = static_cast<std::uint32_t>(corners_.size());
    const Affine toScreen = view_.toScreen * transform;
    const Vector3 effect{Clamp01(material.GetFloat(Material::kGrayRatio)), 0, 0};
    Tinter tinted(tint, material.blend());
    if (const int index = shown.data()->index;
        !repeats && index > 0 && material.shine().brightness <= 0 && mesh.vertices.size() == 4 &&
        AddCovered(mesh, toScreen, index, uv, effect, tinted(mesh.vertices[0].color))) {
        return;
    }
    // Written in place: this loop and the one for glyphs fill most of a frame's corners.
    corners_.resize(first + mesh.vertices.size());
    Corner* corner = corners_.data() + first;
    for (const Vertex& vertex : mesh.vertices) {
        corner->position = toScreen.Point(vertex.position);
        corner->uv = {uv.min + uv.size * vertex.uv, 0};
        corner->effect = effect;
        corner->color = tinted(vertex.color);
        ++corner;
    }
    if (material.shine().brightness > 0) AddShine(mesh, first, material.shine());
    Connect(mesh, first, shown == atlas.white() ? Kind::Plain : Kind::Picture,
            batches_.back().picture->data() ? -1 : shown.data()->index);
}

bool Batcher::AddCovered(const Mesh& mesh, const Affine& toScreen, int index, const Rect& uv, const Vector3& effect,
                         Color32 color) {
    constexpr float kMostCovered = 0.5f;
    const Atlas& atlas = Atlas::Instance();
    const Atlas::Coverage& coverage = atlas.coverage(index);
    if (clip_ || coverage.size.x == 0 || mesh.indices.size() != 6) return false;
    // The corners by their texture coordinates, which must be those of the whole picture.
    std::array<const Vertex*, 4> at{};
    for (const Vertex& vertex : mesh.vertices) {
        if ((vertex.uv.x != 0 && vertex.uv.x != 1) || (vertex.uv.y != 0 && vertex.uv.y != 1)) return false;
        if (vertex.color != mesh.vertices[0].color) return false;
        at[static_cast<std::size_t>(vertex.uv.x + 2 * vertex.uv.y)] = &vertex;
    }
    if (std::ranges::count(at, nullptr) > 0) return false;
    const Vector3 origin = at[0]->position, across = at[1]->position - origin, up = at[2]->position - origin;
    if (at[3]->position != origin + across + up) return false;
    const Vector3 screenOrigin = toScreen.Point(origin), screenAcross = toScreen.Point(at[1]->position),
                  screenUp = toScreen.Point(at[2]->position), screenFar = toScreen.Point(at[3]->position);
    // Upright on the screen and without perspective, so that where two pieces meet their edges are the same line.
    // Turned, a block would be a quad of its own: at the size of turning rays, their many quads take more memory,
    // in the batch and in the rasteriser's bins, than their blank texels cost time.
    if (screenAcross.y != screenOrigin.y || screenUp.x != screenOrigin.x || screenAcross.z != screenOrigin.z ||
        screenUp.z != screenOrigin.z || screenFar.z != screenOrigin.z) {
        return false;
    }
    if (static_cast<float>(coverage.filledBlocks) > kMostCovered * static_cast<float>(coverage.blocks.size()))
        return false;

    const auto first = static_cast<std::uint32_t>(corners_.size());
    const auto firstIndex = static_cast<std::uint32_t>(indices_.size());
    // Blocks are texels of the smallest level, counted from the cell's corner, which lies a margin out.
    const Vector2 texels = glm::abs(uv.size * Vector2(atlas.size(sheet_)));
    const auto toPicture = [&](int block, int axis) {
        return std::clamp((static_cast<float>(block * Atlas::kAlignment) - Atlas::kMargin) / texels[axis], 0.0f, 1.0f);
    };
    for (const Atlas::Coverage::Rectangle& run : coverage.filled) {
        const float left = toPicture(run.left, 0), right = toPicture(run.right, 0);
        const float top = 1 - toPicture(run.top, 1), bottom = 1 - toPicture(run.bottom, 1);
        if (left >= right || bottom >= top) continue;
        const auto start = static_cast<std::uint32_t>(corners_.size());
        for (const Vector2& corner :
             {Vector2{left, bottom}, Vector2{left, top}, Vector2{right, top}, Vector2{right, bottom}}) {
            corners_.push_back({.position = toScreen.Point(origin + across * corner.x + up * corner.y),
                                .uv = {uv.min + uv.size * corner, 0},
                                .effect = effect,
                                .color = color});
        }
        for (const std::uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u}) indices_.push_back(start + corner);
    }
    batches_.back().indexCount = static_cast<std::uint32_t>(indices_.size()) - batches_.back().firstIndex;
    AddItem(first, firstIndex, Kind::Picture, index);
    return true;
}

std::uint32_t Batcher::Cut(std::span<const Corner> polygon, const Rect& clip, std::array<Corner, 16>& into) {
    return CutConvex(polygon, clip, into);
}

Batcher::Kind Batcher::Together(Kind a, Kind b) {
    if (a == b) return a;
    // A plain colour is a picture of white.
    if (std::max(a, b) == Kind::Picture) return Kind::Picture;
    return Kind::Mixed;
}

void Batcher::AddItem(std::uint32_t firstCorner, std::uint32_t firstIndex, Kind kind, int picture) {
    items_.push_back({.firstCorner = firstCorner,
                      .cornerCount = static_cast<std::uint32_t>(corners_.size()) - firstCorner,
                      .firstIndex = firstIndex,
                      .indexCount = static_cast<std::uint32_t>(indices_.size()) - firstIndex,
                      .batch = static_cast<std::uint32_t>(batches_.size() - 1),
                      .kind = kind,
                      .picture = picture});
}

void Batcher::AddShine(const Mesh& mesh, std::uint32_t first, const Shine& shine) {
    const Vector3 direction{std::cos(shine.angle * kDegreesToRadians), std::sin(shine.angle * kDegreesToRadians), 0};
    float low = std::numeric_limits<float>::max(), high = -low;
    for (const Vertex& vertex : mesh.vertices) {
        low = std::min(low, glm::dot(vertex.position, direction));
        high = std::max(high, glm::dot(vertex.position, direction));
    }
    const float reach = (high - low) * shine.width / 2;
    if (reach <= 0) return;
    const float middle = Lerp(low - reach, high + reach, shine.position);
    for (const Vertex& vertex : mesh.vertices) {
        Vector3& effect = corners_[first++].effect;
        effect.y = (glm::dot(vertex.position, direction) - middle) / reach;
        effect.z = shine.brightness;
    }
}

void Batcher::AddGlyphs(const Mesh& mesh, const Affine& transform, GlyphPage& page, const GlyphStyle& style,
                        Color tint) {
    if (mesh.indices.empty() || tint.a <= 0) return;
    UseGlyphs(page);

    const auto first = static_cast<std::uint32_t>(corners_.size());
    const Affine toScreen = view_.toScreen * transform;
    const float faceEdge = kGlyphEdge - style.dilate;
    const Vector3 effect{faceEdge, faceEdge - style.outlineWidth, style.softness};
    Tinter face(tint, Blend::Alpha);
    Tinter outline(style.outlineColor.WithAlpha(style.outlineWidth > 0 ? style.outlineColor.a * tint.a : 0),
                   Blend::Alpha);
    corners_.resize(first + mesh.vertices.size());
    Corner* corner = corners_.data() + first;
    for (const Vertex& vertex : mesh.vertices) {
        corner->position = toScreen.Point(vertex.position);
        corner->uv = {vertex.uv, style.slope};
        corner->effect = effect;
        corner->color = face(vertex.color);
        corner->outline = outline({.a = vertex.color.a});
        ++corner;
    }
    Connect(mesh, first, Kind::Glyph, -1);
}

void Batcher::StartBatch() {
    batches_.push_back({.firstIndex = static_cast<std::uint32_t>(indices_.size())});
}

void Batcher::UsePicture(const Texture& own, bool repeats, int sheet) {
    const auto differs = [&](const Batch& last) {
        return last.picture && (*last.picture != own || last.repeats != repeats || (!own && last.sheet != sheet));
    };
    if (batches_.empty() || differs(batches_.back())) StartBatch();
    if (batches_.back().picture) return;
    batches_.back().picture = own;
    batches_.back().repeats = repeats;
    batches_.back().sheet = sheet;
}

void Batcher::UseGlyphs(GlyphPage& page) {
    if (batches_.empty() || (batches_.back().glyphs && batches_.back().glyphs != &page)) StartBatch();
    batches_.back().glyphs = &page;
}

void Batcher::Connect(const Mesh& mesh, std::uint32_t first, Kind kind, int picture) {
    const std::vector<std::uint32_t>& own = mesh.indices;
    const auto firstIndex = static_cast<std::uint32_t>(indices_.size());
    const auto end = static_cast<std::uint32_t>(corners_.size());
    if (clip_) {
        for (std::size_t i = 0; i + 2 < own.size(); i += 3) {
            AddClipped(first + own[i], first + own[i + 1], first + own[i + 2], kind == Kind::Glyph);
        }
    } else {
        const std::size_t start = indices_.size();
        indices_.resize(start + own.size());
        std::ranges::transform(own, indices_.begin() + static_cast<std::ptrdiff_t>(start),
                               [first](std::uint32_t index) { return index + first; });
    }
    if (kind == Kind::Glyph) MapTriangles(first, end, firstIndex);
    batches_.back().indexCount = static_cast<std::uint32_t>(indices_.size()) - batches_.back().firstIndex;
    AddItem(first, firstIndex, kind, picture);
}

void Batcher::AddClipped(std::uint32_t a, std::uint32_t b, std::uint32_t c, bool mapped) {
    const auto crossed = [this](std::uint32_t index) { return SidesCrossed(corners_[index], *clip_); };
    const unsigned byA = crossed(a), byB = crossed(b), byC = crossed(c);
    if (byA & byB & byC) return;
    if (!(byA | byB | byC)) {
        indices_.insert(indices_.end(), {a, b, c});
        return;
    }

    std::array<Corner, 16> polygon;
    std::array triangle{corners_[a], corners_[b], corners_[c]};
    // Each of the pieces reads as the whole triangle would have.
    if (mapped) triangle[2].map = MapOf(triangle[0], triangle[1], triangle[2]);
    const std::uint32_t count = CutConvex(triangle, *clip_, polygon);
    const auto first = static_cast<std::uint32_t>(corners_.size());
    corners_.insert(corners_.end(), polygon.begin(), polygon.begin() + count);
    for (std::uint32_t i = 2; i < count; ++i) indices_.insert(indices_.end(), {first, first + i - 1, first + i});
}

void Batcher::MapTriangles(std::uint32_t firstCorner, std::uint32_t end, std::uint32_t firstIndex) {
    ending_.assign(end - firstCorner, 0);
    UvMap before;
    for (std::size_t k = firstIndex; k + 2 < indices_.size(); k += 3) {
        std::uint32_t* triangle = indices_.data() + k;
        // The pieces that a clip cut off, which read as their whole triangle did.
        if (triangle[0] >= end || triangle[1] >= end || triangle[2] >= end) continue;
        UvMap map = MapOf(corners_[triangle[0]], corners_[triangle[1]], corners_[triangle[2]]);
        // The two triangles of a rectangle read alike to the bit, whichever of them a pixel falls in.
        if (map.Matches(before)) map = before;
        before = map;
        // The last corner first, then the first and then the second, turning the triangle so that it is last.
        bool placed = false;
        for (const int last : {2, 0, 1}) {
            const std::uint32_t corner = triangle[last];
            char& ends = ending_[corner - firstCorner];
            if (ends && !corners_[corner].map.Matches(map)) continue;
            if (!ends) corners_[corner].map = map;
            ends = 1;
            std::rotate(triangle, triangle + (last + 1) % 3, triangle + 3);
            placed = true;
            break;
        }
        if (placed) continue;
        Corner copy = corners_[triangle[2]];
        copy.map = map;
        triangle[2] = static_cast<std::uint32_t>(corners_.size());
        corners_.push_back(copy);
    }
}

}  // namespace engine
