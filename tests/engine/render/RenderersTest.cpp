/*
 * Checks what cameras and renderers hand on for drawing. Most scene tests build a few objects,
 * call Drawing::Gather and look at the corners and batches it returns, or ask a renderer for its
 * bounds. Two tests use Batcher without a scene, to see how it cuts polygons and gives glyph
 * triangles their texture maps. For the drawing order, squares carry their expected place as their
 * red, which is read back from the gathered corners.
 */
#include <tuple>
#include <vector>

#include <gmock/gmock.h>

#include "engine/render/Batcher.h"
#include "engine/render/Drawing.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "tests/engine/support/Frames.h"
#include "tests/engine/support/Pictures.h"

namespace engine {
namespace {

using testing::ElementsAre;

// The tolerance is absolute and holds for each axis by itself, whatever the size of the values.
void ExpectNear(Vector3 actual, Vector3 expected) {
    for (const int axis : {0, 1, 2}) EXPECT_NEAR(actual[axis], expected[axis], 0.01f) << "axis " << axis;
}

// Compares the smallest corner and the size, not two corners, with a z of 0 to use the overload
// above.
void ExpectNear(const Rect& actual, const Rect& expected) {
    ExpectNear({actual.min, 0}, {expected.min, 0});
    ExpectNear({actual.size, 0}, {expected.size, 0});
}

/// A square that is told from others by its red.
MeshRenderer& AddSquare(Object& object, std::uint8_t red) {
    MeshRenderer& renderer = object.Add<MeshRenderer>();
    renderer.mesh.AddRect({{0, 0}, {1, 1}}, kWholeTexture, {.r = red});
    return renderer;
}

std::vector<int> SquaresAsDrawn() {
    std::vector<int> reds;
    const auto corners = Drawing::Gather().corners();
    // A square has four corners that follow one another, so each fourth corner begins the next
    // square. This holds only while the scene draws nothing but squares.
    for (std::size_t i = 0; i < corners.size(); i += 4) reds.push_back(corners[i].color.r);
    return reds;
}

TEST(Camera, MapsTheWorldToTheScreenAndBackAsItDraws) {
    Camera& camera = test::AddPixelCamera();
    // The camera shows a hundred pixels to the unit, and the third value is the depth, here 10.
    ExpectNear(camera.WorldToScreenPoint({1, 2, 0}), {100, 200, 10});

    // Turned about three axes, so that a mistake in the order or sign of a turn cannot hide.
    camera.object().SetEulerAngles({10, -20, 30});
    const Vector3 world{1, 2, 3};
    for (const bool orthographic : {true, false}) {
        camera.orthographic = orthographic;
        const Vector3 screen = camera.WorldToScreenPoint(world);
        ExpectNear(camera.ScreenToWorldPoint(screen), world);
        // The drawing matrix gives a point still to be divided by its z. After that it must agree
        // with the screen point in both projections.
        const Vector3 drawn = camera.view().toScreen.Point(world);
        ExpectNear(drawn / drawn.z, {screen.x, screen.y, 1});
        const Ray ray = camera.ScreenPointToRay(screen);
        // Going the distance to the point along the ray must end at the point, which needs a
        // direction of length 1 as well as the right line.
        ExpectNear(ray.origin + ray.direction * glm::distance(ray.origin, world), world);
    }
    camera.object().DestroyNow();
    EXPECT_FALSE(Camera::main());
}

TEST(Batcher, CutsATriangleOrAQuadToARectangleKeepingOneWithinAsItIsAndNothingOfOneBeyondASide) {
    const Rect clip{{10, 10}, {20, 20}};
    // Its texture follows its place, so that a cut corner tells whether it was worked out where it lies.
    const auto at = [](float x, float y) {
        return Batcher::Corner{.position = {x, y, 1}, .uv = {x / 100, y / 100, 0}};
    };
    std::array<Batcher::Corner, 16> cut;
    // All three corners lie within 10 to 30 on both axes, so they must come back exactly, not
    // merely close.
    const std::array within{at(12, 12), at(28, 12), at(12, 28)};
    ASSERT_EQ(Batcher::Cut(within, clip, cut), 3U);
    for (std::size_t k = 0; k < within.size(); ++k) EXPECT_EQ(cut[k].position, within[k].position) << k;
    // Beyond the bottom, though across the sides.
    EXPECT_EQ(Batcher::Cut(std::array{at(0, 0), at(100, 0), at(50, 5)}, clip, cut), 0U);
    // Across the square's corner: a triangle, all of the square but an eighth, in five corners; and a quad, its
    // upper right quarter, in four.
    for (const auto& [polygon, corners, expected] :
         {std::tuple(std::vector{at(0, 0), at(50, 0), at(0, 50)}, 5U, 350.0f),
          std::tuple(std::vector{at(20, 20), at(40, 20), at(40, 40), at(20, 40)}, 4U, 100.0f)}) {
        // The last corner ends the triangle, and its map tells what the whole reads.
        std::vector<Batcher::Corner> given = polygon;
        given.back().map = {.origin = {1, 2}, .perX = {0.5f, 0}, .perY = {0, 0.5f}};
        const std::uint32_t count = Batcher::Cut(given, clip, cut);
        ASSERT_EQ(count, corners);
        // Any corner of the cut polygon may come to end a triangle, so each must carry the map of
        // the whole.
        for (std::uint32_t k = 0; k < count; ++k) EXPECT_EQ(cut[k].map, given.back().map) << k;
        float area = 0;
        for (std::uint32_t k = 0; k < count; ++k) {
            const Vector3 &from = cut[k].position, &to = cut[(k + 1) % count].position;
            // The shoelace formula adds up a signed area. The sign depends on the way round, so
            // only its absolute value is compared below.
            area += (from.x * to.y - to.x * from.y) / 2;
            EXPECT_TRUE(from.x >= 10 - 1e-4f && from.x <= 30 + 1e-4f && from.y >= 10 - 1e-4f && from.y <= 30 + 1e-4f)
                << k;
            ExpectNear(cut[k].uv, {from.x / 100, from.y / 100, 0});
        }
        EXPECT_NEAR(std::abs(area), expected, 1e-2f);
    }
}

TEST(Batcher, EachTriangleOfAGlyphEndsInACornerWhoseMapReadsWhatItsCornersHold) {
    // Texels that follow no one map across the mesh, so that each triangle's is its own: three triangles end in
    // a, b and c, the fourth, a b c, has no corner left that ends none or ends one of its map, and the last is turned
    // to end in z.
    Mesh mesh;
    for (const auto& [x, y, u, v] : {std::tuple(10.0f, 10.0f, 0.0f, 0.0f), std::tuple(30.0f, 10.0f, 20.0f, 3.0f),
                                     std::tuple(20.0f, 30.0f, 7.0f, 25.0f), std::tuple(20.0f, 0.0f, 40.0f, 1.0f),
                                     std::tuple(0.0f, 25.0f, 2.0f, 50.0f), std::tuple(40.0f, 25.0f, 33.0f, 31.0f)}) {
        mesh.vertices.push_back({.position = {x, y, 0}, .uv = {u, v}});
    }
    // The names are the indices of the vertices, in the order in which they were added above.
    enum : std::uint32_t { a, b, c, x, y, z };
    for (const auto& [first, second, last] :
         {std::tuple(x, y, a), std::tuple(x, z, b), std::tuple(y, z, c), std::tuple(a, b, c), std::tuple(z, x, a)}) {
        mesh.AddTriangle(first, second, last);
    }
    GlyphPage page{64, 64};
    Batcher batcher;
    batcher.AddGlyphs(mesh, {}, page, {});
    const auto corners = batcher.corners();
    const auto indices = batcher.indices();
    ASSERT_EQ(indices.size(), mesh.indices.size());
    // The triangles a b c and x y a both list a corner last that cannot carry two maps. As a, b
    // and c already end triangles of other maps, a b c needs a corner of its own, and six become
    // seven.
    EXPECT_EQ(corners.size(), mesh.vertices.size() + 1) << "a copy of one corner for the last triangle";
    for (std::size_t k = 0; k < indices.size(); k += 3) {
        // The third index of a triangle names the corner that holds its map. Read at the positions
        // of all three corners, that map must give their texture coordinates.
        const Batcher::UvMap& map = corners[indices[k + 2]].map;
        for (std::size_t n = 0; n < 3; ++n) {
            const Batcher::Corner& corner = corners[indices[k + n]];
            const Vector2 reads = map.origin + map.perX * corner.position.x + map.perY * corner.position.y;
            EXPECT_NEAR(glm::distance(reads, Vector2(corner.uv)), 0, 1e-4f) << k << ", " << n;
        }
    }
}

TEST(Renderers, SortByLayerOrderDepthAndAgeWithGroupsAsOne) {
    test::AddPixelCamera();
    // The reds are the expected places, while the objects are made in another order. The layer
    // late is not among those arranged below, and so is drawn last although its square is the
    // oldest.
    AddSquare(Object::Create("unnamed layer"), 9).sortingLayer = "late";
    SortingLayer::Arrange({"back", "Default"});
    AddSquare(Object::Create("above"), 8).sortingOrder = 1;
    for (const int red : {4, 6}) {
        Object& ball = Object::Create("ball");
        ball.Add<SortingGroup>();
        // Without the group, order 5 would lift the number above the square of order 1. Within it,
        // the order counts only against the ball's own square, and the older ball comes whole
        // before the younger.
        AddSquare(ball.AddChild("number"), red + 1).sortingOrder = 5;
        AddSquare(ball, red);
    }
    AddSquare(Object::Create("far"), 3).object().SetPosition({0, 0, 1});
    MeshRenderer& rear = AddSquare(Object::Create("rear"), 2);
    rear.sortingLayer = "back";
    // Even 99 does not help against a layer that comes earlier.
    rear.sortingOrder = 99;
    AddSquare(Object::Create("hidden"), 1).object().SetActive(false);
    AddSquare(Object::Create("gone"), 1).DestroyNow();

    EXPECT_THAT(SquaresAsDrawn(), ElementsAre(2, 3, 4, 5, 6, 7, 8, 9));
}

TEST(Renderers, ChangingOnesOwnMaterialLeavesSharersAndClonesAlone) {
    const Material shared = Material::Create();
    MeshRenderer& first = AddSquare(Object::Create("first"), 1);
    first.SetMaterial(shared);
    // Asking for material() gives the renderer its own copy, so the shared one stays white. The
    // clone in turn must get a copy apart from that of first.
    first.material().SetColor(kBlack);
    const Ref<MeshRenderer> clone = first.object().Clone().Get<MeshRenderer>();
    clone->material().SetColor(kClear);

    EXPECT_EQ(shared.color(), kWhite);
    EXPECT_EQ(first.material().color(), kBlack);
}

TEST(Renderers, ASpritesBoundsFollowItsModeAndPlace) {
    Object& object = Object::Create("orb");
    SpriteRenderer& renderer = object.Add<SpriteRenderer>(Sprite::Load("orbs/plum"));
    object.SetPosition({1, 0, 0});
    object.SetLocalScale({-0.5f, 1, 1});
    // The sprite is 2.56 units square. Halved and mirrored in x it is 1.28 wide around x = 1, from
    // 0.36 to 1.64; the negative scale must not give a negative size.
    ExpectNear(renderer.bounds(), {{0.36f, -1.28f}, {1.28f, 2.56f}});

    renderer.drawMode = SpriteRenderer::DrawMode::Tiled;
    renderer.size = {8, 2};
    object.SetEulerAngles({0, 0, 90});
    // Tiled, the renderer's size replaces the sprite's: 8 by 2 is scaled to 4 by 2, and the
    // quarter turn makes it 2 wide and 4 high around 1, 0.
    ExpectNear(renderer.bounds(), {{0, -2}, {2, 4}});
}

/// Bends a sprite into a fan of `corners` corners.
class Fan : public Behaviour<Fan>, public SpriteShaper {
public:
    std::uint32_t corners = 3;

    void Shape(const Sprite& /*sprite*/, Mesh& mesh) override {
        for (std::uint32_t i = 0; i < corners; ++i) mesh.vertices.push_back({.position = {i, i % 2, 0}});
        // Each triangle starts at corner 0, so n corners give n - 2 triangles, and fewer than
        // three give none.
        for (std::uint32_t i = 2; i < corners; ++i) mesh.indices.insert(mesh.indices.end(), {0, i - 1, i});
    }
};

TEST(Renderers, ASpriteIsBentByItsShaperOnlyWhileThatLives) {
    test::AddPixelCamera();
    Object& object = Object::Create("orb");
    SpriteRenderer& renderer = object.Add<SpriteRenderer>(Sprite::Load("orbs/plum"));
    Fan& first = object.Add<Fan>();
    renderer.shaper = first;
    EXPECT_EQ(Drawing::Gather().corners().size(), 3u);

    // The renderer's shaper is not reset here: the reference itself must tell that the fan is
    // gone.
    first.DestroyNow();
    EXPECT_EQ(Drawing::Gather().corners().size(), 4u) << "drawn flat";

    Fan& second = object.Add<Fan>();
    second.corners = 5;
    renderer.shaper = second;
    EXPECT_EQ(Drawing::Gather().corners().size(), 5u);
}

TEST(Renderers, ADottedLineStaysInTheAtlas) {
    test::AddPixelCamera();
    AddSquare(Object::Create("square"), 1);
    LineRenderer& line = Object::Create("line").Add<LineRenderer>();
    line.SetMaterial(Material::Create(Texture::Load("effects/dot")));
    line.tileLength = 0.3f;
    // A line without points adds nothing to the square's four corners.
    EXPECT_EQ(Drawing::Gather().corners().size(), 4u);

    line.points = {{1, 2, 0}, {1, 1, 0}};
    ExpectNear(line.bounds(), {{0.95f, 1}, {0.1f, 1}});
    // One unit in tiles of 0.3 makes three whole tiles and a part of a fourth, each a quad of four
    // corners.
    EXPECT_EQ(Drawing::Gather().corners().size(), 4u + 4 * 4);
    // The square and the dots share a batch, as both take their texture from the atlas.
    EXPECT_EQ(Drawing::Gather().batches().size(), 1u);
}

TEST(Renderers, ATrailCoversTheLastMomentsAndForgetsWhenHidden) {
    Object& ball = Object::Create("ball");
    TrailRenderer& trail = ball.Add<TrailRenderer>();
    trail.time = 0.21f;
    const auto fall = [&] {
        for (int frame = 1; frame <= 60; ++frame) {
            ball.SetPosition({0, -0.1f * frame, 0});
            test::RunFrames();
        }
    };
    fall();
    // The ball ends at -6 and the trail reaches back twelve steps of 0.1, hence 1.2. With frames
    // of a sixtieth of a second, 0.21 s holds 12.6 of them, so twelve whole steps.
    ExpectNear(trail.bounds(), {{-0.05f, -6}, {0.1f, 1.2f}});
    test::RunSeconds(0.25);
    EXPECT_EQ(trail.bounds(), Rect{});

    fall();
    ball.SetActive(false);
    ball.SetActive(true);
    // A single frame is far too short for the trail to run out by itself, so its emptiness comes
    // from the hiding.
    test::RunFrames();
    EXPECT_EQ(trail.bounds(), Rect{});
}

}  // namespace
}  // namespace engine
