#include <array>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "engine/render/Batcher.h"
#include "engine/render/Damage.h"
#include "engine/render/Drawing.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/gpu/GpuTexture.h"
#include "engine/render/gpu/TextureStore.h"
#include "engine/render/pictures/Atlas.h"
#include "engine/render/pictures/TextureData.h"
#include "engine/text/TextMesh.h"
#include "engine/window/Screenshot.h"
#include "tests/engine/support/Pictures.h"

namespace engine {
namespace {

/// A glyph's field along a row of the page, from far outside the glyph on the left to deep inside it on the right.
constexpr std::uint8_t kSlope[] = {0, 36, 73, 109, 146, 182, 219, 255};
constexpr Color32 kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kDark{0, 0, 0}, kLight{255, 255, 255};

/// Real pixels, from the driver that draws without a display.
class Painting : public testing::Test {
protected:
    Painting() {
        // Red in the upper left quarter, green elsewhere.
        folder.Add("flag", R"(width="101" height="101")",
                   R"(<rect width="101" height="101" fill="#0f0"/><rect width="50" height="50" fill="#f00"/>)");
        folder.Add(
            "frame", R"(width="60" height="60" data-border="20 20 20 20")",
            R"(<rect width="60" height="60" fill="#f00"/><rect x="10" y="10" width="40" height="40" fill="#0f0"/>)");
        folder.Add("disc", R"(width="256" height="256")", R"(<circle cx="128" cy="128" r="100" fill="#fff"/>)");
        folder.Add("white", R"(width="16" height="16")", R"(<rect width="16" height="16" fill="#fff"/>)");
        // The flag within a blank rim, as the game's pictures are: the edges that a turn moves are soft.
        folder.Add(
            "card", R"(width="101" height="101")",
            R"(<rect x="6" y="6" width="89" height="89" fill="#0f0"/><rect x="6" y="6" width="44" height="44" fill="#f00"/>)");
        // Four small dots in a large blank square, as stars or the ends of rays are.
        folder.Add("dots", R"(width="400" height="400")",
                   R"(<circle cx="60" cy="60" r="6" fill="#fff"/><circle cx="340" cy="60" r="6" fill="#fff"/>)"
                   R"(<circle cx="60" cy="340" r="6" fill="#fff"/><circle cx="340" cy="340" r="6" fill="#fff"/>)");
        // Eight soft rays about the middle, as a turning fan of them is: between their edges, a turn about the middle
        // takes each texel to others like it.
        std::string rays =
            R"(<defs><radialGradient id="fall" gradientUnits="userSpaceOnUse" cx="128" cy="128" r="124">)"
            R"(<stop offset="0" stop-color="#fff"/><stop offset="1" stop-color="#fff" stop-opacity="0"/>)"
            R"svg(</radialGradient></defs><path fill="url(#fall)" d=")svg";
        const auto rim = [](double degrees) {
            const double angle = degrees * kDegreesToRadians;
            return std::to_string(128 + 124 * std::cos(angle)) + " " + std::to_string(128 + 124 * std::sin(angle));
        };
        for (int ray = 0; ray < 8; ++ray)
            rays += "M128 128 L" + rim(45.0 * ray) + " A124 124 0 0 1 " + rim(45.0 * ray + 22.5) + " Z ";
        folder.Add("fan", R"(width="256" height="256")", rays + R"("/>)");
        // A steep glow, which a rasteriser may draw about a point a little off the middle.
        folder.Add("glow", R"(width="256" height="256")",
                   R"(<defs><radialGradient id="glow" gradientUnits="userSpaceOnUse" cx="128" cy="128" r="60">)"
                   R"(<stop offset="0" stop-color="#fff"/><stop offset="1" stop-color="#fff" stop-opacity="0"/>)"
                   R"svg(</radialGradient></defs><circle cx="128" cy="128" r="64" fill="url(#glow)"/>)svg");
        // Stripes 8 texels wide: shrunken, only the smaller levels show them as the grey that they average to.
        std::string stripes = R"(<rect width="256" height="256" fill="#000"/>)";
        for (int x = 0; x < 256; x += 16)
            stripes += R"(<rect x=")" + std::to_string(x) + R"(" width="8" height="256" fill="#fff"/>)";
        folder.Add("stripes", R"(width="256" height="256")", stripes);
        camera.backgroundColor = kBlue.ToColor();
    }

    /// A square of 200 pixels whose lower left is at (x, 0).
    static SpriteRenderer& Show(Sprite sprite, float x) {
        Object& object = Object::Create("sprite");
        object.SetPosition({x / 100 + 1, 1, 0});
        SpriteRenderer& renderer = object.Add<SpriteRenderer>(std::move(sprite));
        renderer.drawMode = SpriteRenderer::DrawMode::Sliced;
        renderer.size = {2, 2};
        return renderer;
    }

    /// A square of `side` pixels about `middle`, turned by `degrees`.
    static Mesh Square(float degrees, Vector2 middle, float side) {
        Mesh mesh;
        std::array<Vertex, 4> corners;
        for (int corner = 0; corner < 4; ++corner) {
            const float angle = (degrees + 45 + 90.0f * corner) * kDegreesToRadians;
            corners[corner] = {
                .position = {middle + side / std::sqrt(2.0f) * Vector2(std::cos(angle), std::sin(angle)), 0},
                .uv = {corner == 1 || corner == 2, corner >= 2}};
        }
        mesh.AddQuad(corners[0], corners[1], corners[2], corners[3]);
        return mesh;
    }

    /// A square of 400 pixels a side, in the middle of a window of 800, turned by `degrees`.
    static Mesh TurnedSquare(float degrees) { return Square(degrees, Vector2(400), 283.0f * std::sqrt(2.0f)); }

    /// Draws a picture once, so that its texels are known, and hides it again.
    static SpriteRenderer& Known(const char* picture) {
        SpriteRenderer& renderer = Show(Sprite::Load(picture), 0);
        Screenshot::Take();
        renderer.object().SetActive(false);
        return renderer;
    }

    static Object* Move(SpriteRenderer& renderer) {
        renderer.object().SetPosition({1, 4, 0});
        return nullptr;
    }

    /// Takes a shot, which mends what the framebuffer keeps, and holds it against one drawn whole. Returns its draw
    /// calls.
    /// The largest difference between two pictures of one size in any colour channel.
    static int Difference(const Bitmap& a, const Bitmap& b) {
        int worst = 0;
        for (std::size_t i = 0; i < a.pixels.size(); ++i) {
            const Color32 x = a.pixels[i], y = b.pixels[i];
            worst = std::max({worst, std::abs(x.r - y.r), std::abs(x.g - y.g), std::abs(x.b - y.b)});
        }
        return worst;
    }

    static int ExpectMendedIsWhole(glm::ivec2 size, const std::string& step,
                                   Screenshot (*take)(glm::ivec2) = &Screenshot::Take) {
        const Screenshot mended = take(size);
        // Another size, of another picture within the bars, loses all that was kept, so that all of it is drawn.
        take(size + 2);
        EXPECT_LE(Difference(take(size).picture, mended.picture), 2) << step;
        return mended.drawCalls;
    }

    /// A flag as wide as the screen, its edges soft as those of the game's pictures, which turns every frame, to and
    /// fro, by `turn`.
    static SpriteRenderer& ShowTurning(int sortingOrder) {
        SpriteRenderer& turning = Show(Sprite::Load("card"), 0);
        turning.size = {9, 9};
        turning.object().SetPosition({5.4f, 9.6f, 0});
        turning.sortingOrder = sortingOrder;
        return turning;
    }
    static void Turn(SpriteRenderer& turning, int& frame) {
        turning.object().SetEulerAngles({0, 0, ++frame % 2 ? 10.0f : 20.0f});
    }

    /// The flag drawn `side` pixels wide over a larger white square, both about the middle of `Show`'s square at x.
    void ExpectFlagOnWhite(int x, int side) const {
        Expect(x + 100 - side / 4, 100 + side / 4, kRed);
        Expect(x + 100 + side / 4, 100 - side / 4, kGreen);
        Expect(x + 100 + side * 3 / 4, 100, kLight);
    }

    void Expect(int x, int y, Color32 expected) const {
        const Color32 actual = shot.picture.at(x, shot.picture.height - 1 - y);
        for (const auto channel : {&Color32::r, &Color32::g, &Color32::b, &Color32::a}) {
            EXPECT_NEAR(actual.*channel, expected.*channel, 3) << "at " << x << ", " << y;
        }
    }

    test::PictureFolder folder;
    Camera& camera = test::AddPixelCamera();
    Screenshot shot;
};

TEST_F(Painting, PicturesBlendsAndEffectsShareOneDrawCall) {
    const Sprite flag = Sprite::Load("flag");
    Show(flag, 0);
    Show(flag, 200).color = kWhite.WithAlpha(0.5f);
    Show(flag, 400).material().SetBlend(Blend::Additive);
    Show(flag, 600).material().SetFloat(Material::kGrayRatio, 1);
    Show(flag, 800).material().SetShine({.position = 0.5f, .angle = 0, .brightness = 1});
    Show(Sprite::Load("frame"), 0).object().SetPosition({1, 5, 0});
    shot = Screenshot::Take();

    EXPECT_EQ(shot.drawCalls, 1);
    Expect(0, 199, kRed);
    Expect(199, 0, kGreen);
    Expect(0, 200, kBlue);
    Expect(250, 50, {0, 128, 127});
    Expect(450, 50, {0, 255, 255});
    Expect(650, 50, {150, 150, 150});
    Expect(850, 50, kGreen);
    Expect(900, 50, kLight);
    Expect(7, 500, kRed);
    Expect(13, 500, kGreen);
}

TEST_F(Painting, OnlyARunThatHoldsAGreyedOrShiningItemComputesEffects) {
    const Sprite flag = Sprite::Load("flag");
    Show(flag, 0);
    SpriteRenderer& greyed = Show(flag, 400);
    greyed.material().SetFloat(Material::kGrayRatio, 1);
    const auto effects = [](const Damage& damage) {
        std::vector<bool> each;
        for (const Damage::Run& run : damage.runs()) each.push_back(run.effects);
        return each;
    };
    Damage damage;
    const Damage::Frame frame{.viewport = glm::ivec2(Screen::size()), .screen = Screen::size()};
    ASSERT_EQ(damage.Compare(Drawing::Gather(), frame), Damage::Plan::Whole);
    EXPECT_EQ(effects(damage), std::vector{true});
    greyed.object().SetActive(false);
    ASSERT_EQ(damage.Compare(Drawing::Gather(), frame), Damage::Plan::Mend);
    EXPECT_EQ(effects(damage), std::vector{false}) << "the clear and the plain flag where the greyed one was";

    // Mended where it moves, the greyed flag joins the clear's run, and is grey.
    greyed.object().SetActive(true);
    Screenshot::Take();
    greyed.object().SetPosition({7, 1, 0});
    shot = Screenshot::Take();
    Expect(650, 50, {150, 150, 150});
    Expect(450, 50, kBlue);
}

TEST_F(Painting, DecodedAndScrolledTexturesAreUprightAndCostACallEach) {
    const Sprite flag = Sprite::Load("flag");
    Screenshot{flag.texture().data()->Rasterize(1)}.Save(Resources::root() / "flag.png");
    Show(flag, 0);
    SpriteRenderer& decoded = Show(Sprite::Decode(Resources::ReadFile("flag.png").value()), 200);
    Show(flag, 400).material().SetTextureOffset({-1000.25f, 0.25f});
    shot = Screenshot::Take();

    EXPECT_EQ(shot.drawCalls, 3);
    Expect(250, 150, kRed);
    Expect(250, 50, kGreen);
    Expect(500, 100, kRed);
    Expect(420, 180, kGreen);

    decoded.sprite = {};
    EXPECT_EQ(Screenshot::Take().drawCalls, 2);
}

TEST_F(Painting, ItemsApartFromOnePictureTakeOneCallThoughOthersLieBetweenThem) {
    const Sprite flag = Sprite::Load("flag");
    Screenshot{flag.texture().data()->Rasterize(1)}.Save(Resources::root() / "flag.png");
    const Sprite decoded = Sprite::Decode(Resources::ReadFile("flag.png").value());
    // A list: in each row a square of the atlas's, and over it a smaller picture of its own, the rows apart. In
    // order, they alternate between two textures.
    constexpr int kRows = 12, kApart = 70;
    for (int row = 0; row < kRows; ++row) {
        Show(Sprite::Load("white"), row * kApart).size = {0.5f, 0.5f};
        Show(decoded, row * kApart).size = {0.3f, 0.3f};
    }
    // Drawn last, over the first row's picture: it may not be drawn before it.
    Show(Sprite::Load("white"), -20).size = {0.5f, 0.5f};
    shot = Screenshot::Take();

    EXPECT_EQ(shot.drawCalls, 3) << "the squares, the pictures, and the last square";
    Expect(90, 110, kLight);
    for (int row = 1; row < kRows; ++row) ExpectFlagOnWhite(row * kApart, 30);
}

TEST_F(Painting, ItemsOfOnePictureReadInTwoWaysShareARunWhereTheyWouldTakeTooManyCalls) {
    const Sprite flag = Sprite::Load("flag");
    Screenshot{flag.texture().data()->Rasterize(1)}.Save(Resources::root() / "flag.png");
    const std::string file = Resources::ReadFile("flag.png").value();
    // In each row, a square of the atlas's drawn large, a picture of its own, and beside it the stripes of the same
    // sheet drawn small, which read its levels: alike, a run each for the large and the small, and one for each
    // picture of its own, one call too many.
    constexpr int kRows = Damage::kMostRuns - 1, kApart = 50;
    for (int row = 0; row < kRows; ++row) {
        Show(Sprite::Load("white"), row * kApart).size = {0.4f, 0.4f};
        Show(Sprite::Decode(file), row * kApart).size = {0.2f, 0.2f};
        Show(Sprite::Load("stripes"), row * kApart - 25).size = {0.05f, 0.05f};
    }
    shot = Screenshot::Take();

    EXPECT_EQ(shot.drawCalls, Damage::kMostRuns);
    for (int row = 0; row < kRows; ++row) ExpectFlagOnWhite(row * kApart, 20);
}

TEST_F(Painting, ASheetIsMadeWhenFirstDrawnFromAndMadeAnewAfterItWasLetGo) {
    // The flag lies on both sheets, and keeps to the one in use.
    std::ofstream(Resources::root() / "picture-sheets.txt") << "flag first later\n* later\n";
    Show(Sprite::Load("flag"), 0);
    SpriteRenderer& disc = Show(Sprite::Load("disc"), 200);
    Show(Sprite::Load("flag"), 400);
    shot = Screenshot::Take();
    EXPECT_EQ(shot.drawCalls, 2);
    Expect(0, 199, kRed);
    Expect(300, 100, kLight);
    Expect(400, 199, kRed);

    // Nothing draws from the later sheet until it has been let go; then it is made again, with all that it shows.
    disc.object().SetActive(false);
    for (int frame = 0; frame <= TextureStore::kIdleFrames; ++frame) shot = Screenshot::Take();
    Expect(300, 100, kBlue);
    Expect(400, 199, kRed);
    disc.object().SetActive(true);
    Show(Sprite::Load("frame"), 600);
    shot = Screenshot::Take();
    Expect(300, 100, kLight);
    Expect(400, 199, kRed);
    Expect(605, 100, kRed);
    Expect(700, 100, kGreen);
}

TEST_F(Painting, OfTheSheetsThatWereNeededAgainOnlyTheOneMadeLastIsKeptIdle) {
    // Each window draws from a sheet of its own, and the board from the first.
    std::ofstream(Resources::root() / "picture-sheets.txt") << "flag board\ndisc one\nframe two\ncard three\n* board\n";
    Show(Sprite::Load("flag"), 0);
    std::array windows{&Show(Sprite::Load("disc"), 200), &Show(Sprite::Load("frame"), 400),
                       &Show(Sprite::Load("card"), 600)};
    const auto open = [&](SpriteRenderer* shown) {
        for (SpriteRenderer* window : windows) window->object().SetActive(window == shown);
        shot = Screenshot::Take();
        for (SpriteRenderer* window : windows) window->object().SetActive(false);
        for (int frame = 0; frame <= TextureStore::kIdleFrames; ++frame) shot = Screenshot::Take();
    };
    open(nullptr);
    const int board = GpuTexture::live();

    // Going back and forth to one window keeps its sheet, so that it opens at once.
    open(windows[0]);
    EXPECT_EQ(GpuTexture::live(), board);
    open(windows[0]);
    EXPECT_EQ(GpuTexture::live(), board + 1);
    open(windows[0]);
    EXPECT_EQ(GpuTexture::live(), board + 1);
    // However many windows were opened again, and in whatever order, no more than one idle sheet is kept.
    for (SpriteRenderer* window : {windows[1], windows[1], windows[2], windows[2], windows[0], windows[1]}) {
        open(window);
        EXPECT_LE(GpuTexture::live(), board + 1);
    }
    // What was let go is there again in full.
    for (SpriteRenderer* window : windows) window->object().SetActive(true);
    shot = Screenshot::Take();
    Expect(300, 100, kLight);
    Expect(405, 100, kRed);
    Expect(700, 100, kGreen);
    Expect(603, 100, kBlue);
    Expect(620, 180, kRed);
    Expect(0, 199, kRed);
}

TEST_F(Painting, WhatTheFramebufferKeepsIsMendedWhereverWhatItShowsChanges) {
    // Each case begins from a picture kept over frames in which nothing changed: a flag at 0, half covered by a second
    // one, and a third, far away, that never changes. A change may leave an object behind, to be destroyed.
    struct Case {
        const char* change;
        std::function<Object*(SpriteRenderer& lower, SpriteRenderer& upper)> make;
        glm::ivec2 at;
        Color32 expected;
    };
    const Case cases[] = {
        {"a picture moves", [](SpriteRenderer& lower, auto&) { return Move(lower); }, {50, 450}, kRed},
        {"and leaves the background behind",
         [](SpriteRenderer& lower, auto&) { return Move(lower); },
         {50, 150},
         kBlue},
        {"a backdrop fades",
         [](SpriteRenderer& lower, auto&) {
             lower.color = kWhite.WithAlpha(0);
             return nullptr;
         },
         {50, 150},
         kBlue},
        {"a popup opens over it",
         [](auto&, auto&) {
             SpriteRenderer& popup = Show(Sprite::Load("flag"), 400);
             popup.sortingOrder = 5;
             return &popup.object();
         },
         {450, 150},
         kRed},
        {"and closes",
         [](auto&, SpriteRenderer& upper) {
             upper.object().SetActive(false);
             return nullptr;
         },
         {150, 150},
         kGreen},
        {"they change places in the order",
         [](SpriteRenderer& lower, SpriteRenderer& upper) {
             lower.sortingOrder = 2;
             upper.sortingOrder = 1;
             return nullptr;
         },
         {150, 150},
         kGreen},
    };
    for (const Case& change : cases) {
        SpriteRenderer& lower = Show(Sprite::Load("flag"), 0);
        SpriteRenderer& upper = Show(Sprite::Load("flag"), 100);
        upper.sortingOrder = 1;
        SpriteRenderer& far = Show(Sprite::Load("flag"), 800);
        for (int frame = 0; frame < 3; ++frame) shot = Screenshot::Take();
        EXPECT_EQ(shot.drawCalls, 0) << "nothing has changed, so nothing is drawn";
        Object* left = change.make(lower, upper);
        shot = Screenshot::Take();
        Expect(change.at.x, change.at.y, change.expected);
        Expect(850, 150, kRed);
        EXPECT_GT(shot.drawCalls, 0) << change.change;
        for (Object* object : {&lower.object(), &upper.object(), &far.object(), left})
            if (object) object->DestroyNow();
    }
}

TEST_F(Painting, AllIsDrawnAnewForANewWindowSizeOrAtlas) {
    Show(Sprite::Load("flag"), 0);
    for (int frame = 0; frame < 3; ++frame) shot = Screenshot::Take({540, 960});
    // Taller, with the same width: bars above and below, and the same atlas.
    shot = Screenshot::Take({540, 1200});
    EXPECT_EQ(shot.picture.height, 1200);
    Expect(25, 120 + 25, kGreen);
    Expect(25, 120 + 75, kRed);
    Expect(25, 60, kBlue);
    // Wider: a finer atlas, laid out anew, so that every picture lies elsewhere on it.
    const float scale = Atlas::Instance().scale();
    shot = Screenshot::Take({1600, 2844});
    EXPECT_GT(Atlas::Instance().scale(), scale);
    Expect(70, 70, kGreen);
    Expect(70, 230, kRed);
    Expect(400, 230, kBlue);
}

/// A small flag at rest under a cover: a disc, opaque within its circle only, of radius 156 about (200, 200).
struct FlagUnderDisc {
    static constexpr glm::ivec2 kSize{540, 960};
    SpriteRenderer& lower;
    SpriteRenderer& cover;

    static FlagUnderDisc Make(SpriteRenderer& lower, SpriteRenderer& cover) {
        lower.size = {0.3f, 0.3f};
        cover.size = {4, 4};
        cover.sortingOrder = 1;
        cover.object().SetPosition({2, 2, 0});
        lower.object().SetPosition({1.8f, 2.2f, 0});
        for (int frame = 0; frame < 3; ++frame) Screenshot::Take(kSize);
        return {lower, cover};
    }
};

TEST_F(Painting, AnOpaqueItemHidesWhatLiesWhollyBeneathItAndNoMore) {
    SpriteRenderer& flag = Show(Sprite::Load("flag"), 0);
    const auto [lower, cover] = FlagUnderDisc::Make(flag, Show(Sprite::Load("disc"), 0));
    constexpr glm::ivec2 kSize = FlagUnderDisc::kSize;
    const auto moveTo = [&](Vector2 at) { lower.object().SetPosition({at / 100.0f, 0}); };

    moveTo({210, 190});
    EXPECT_EQ(ExpectMendedIsWhole(kSize, "within the circle"), 0) << "nothing that shows has changed";
    moveTo({60, 60});
    EXPECT_GT(ExpectMendedIsWhole(kSize, "in the disc's blank corner"), 0);
    cover.color = kWhite.WithAlpha(0.5f);
    ExpectMendedIsWhole(kSize, "the cover turns translucent");
    moveTo({200, 200});
    ExpectMendedIsWhole(kSize, "and what is beneath moves");
    shot = Screenshot::Take(kSize);
    Expect(96, 104, {255, 128, 128});

    // An opaque flag turned about its middle hides what lies within it, but not all of its box.
    cover.sprite = Sprite::Load("flag");
    cover.color = kWhite;
    cover.object().SetEulerAngles({0, 0, 30});
    moveTo({220, 180});
    ExpectMendedIsWhole(kSize, "the turned flag");
    moveTo({200, 230});
    EXPECT_EQ(ExpectMendedIsWhole(kSize, "within the turned flag"), 0);
    moveTo({20, 20});
    EXPECT_GT(ExpectMendedIsWhole(kSize, "in the turned flag's box, outside it"), 0);
    cover.object().SetPosition({7, 7, 0});
    ExpectMendedIsWhole(kSize, "the cover moves away");
    shot = Screenshot::Take(kSize);
    Expect(6, 14, kRed);
}

TEST_F(Painting, AnOpaqueItemHidesAsWellWhenDrawnFromASheetThatIsNotItsFirst) {
    // The disc lies on both sheets, in a cell of its own on each; drawn after the flag, it keeps to the flag's sheet.
    std::ofstream(Resources::root() / "picture-sheets.txt") << "disc first later\n* later\n";
    SpriteRenderer& flag = Show(Sprite::Load("flag"), 0);
    const auto [lower, cover] = FlagUnderDisc::Make(flag, Show(Sprite::Load("disc"), 0));
    constexpr glm::ivec2 kSize = FlagUnderDisc::kSize;
    const auto moveTo = [&](Vector2 at) { lower.object().SetPosition({at / 100.0f, 0}); };
    EXPECT_EQ(Screenshot::Take(kSize).drawCalls, 0);

    moveTo({210, 190});
    EXPECT_EQ(ExpectMendedIsWhole(kSize, "within the circle"), 0) << "nothing that shows has changed";
    moveTo({60, 60});
    EXPECT_GT(ExpectMendedIsWhole(kSize, "in the disc's blank corner"), 0);
}

TEST_F(Painting, ATurnedQuadMarksWhatItCoversNotItsBox) {
    Damage damage;
    Batcher batcher;
    const Damage::Frame frame{.viewport = {800, 800}, .screen = {800, 800}, .background = kBlue};
    const auto turned = [&](float degrees) {
        batcher.Clear();
        batcher.Add(TurnedSquare(degrees), {}, Texture::Load("flag"));
        return damage.Compare(batcher, frame);
    };
    turned(45);
    EXPECT_EQ(turned(45), Damage::Plan::Keep);
    EXPECT_EQ(turned(46), Damage::Plan::Mend);
    // Two squares of 400 pixels a side take a little more than a quarter of the window; their boxes take half.
    EXPECT_LT(damage.share(), 0.33f);
}

TEST_F(Painting, AQuadIsCutToATileAsOneWhereTheSideThatItsTrianglesShareCrossesIt) {
    static GlyphPage page(8, 1);
    page.Write(0, 0, 8, 1, kSlope);
    Damage damage;
    Batcher batcher;
    const Damage::Frame frame{.viewport = {800, 800}, .screen = {800, 800}, .background = kBlue};
    // A picture, and a glyph, which reads its page through one map across both its triangles.
    for (const bool glyph : {false, true}) {
        const auto draw = [&](bool dot) {
            batcher.Clear();
            if (glyph) {
                Mesh letter;
                letter.AddRect({{200, 200}, {400, 300}}, {{0, 1}, {8, -1}}, Color32::From(kWhite));
                batcher.AddGlyphs(letter, {}, page, {});
                // So that the batch draws the atlas in both frames.
                batcher.Add(Square(0, {700, 100}, 4), {}, Texture::Load("white"));
            } else {
                batcher.Add(TurnedSquare(30), {}, Texture::Load("flag"));
            }
            // Where the side that its two triangles share runs, through the middle of the square or of the glyph.
            if (dot) batcher.Add(Square(0, {404, glyph ? 353 : 404}, 4), {}, Texture::Load("white"));
            return damage.Compare(batcher, frame);
        };
        damage.Forget();
        draw(true);
        ASSERT_EQ(draw(false), Damage::Plan::Mend) << glyph;
        ASSERT_FALSE(damage.rects().empty()) << glyph;
        // Each box: the clear's two triangles, and the square cut to it, a quad too.
        EXPECT_EQ(damage.indices().size(), 12 * damage.rects().size()) << glyph;
    }
}

TEST_F(Painting, ItalicOutlinedAndShadowedTextIsMendedAsItIsDrawnWhole) {
    // Its glyphs cut to the boxes about a dot that passes over them, each as one quad, slanted or not.
    for (const int size : {24, 150}) {
        auto& text = Object::Create("text").Add<TextMesh>("<i>Saque</i> 34000 <b>r</b>", TextStyle{.fontSize = size});
        text.SetOutline(kBlack, 0.1f);
        text.SetShadow(Color::Rgb(0x330044), {0.03f, -0.06f}, 0.05f);
        text.object().SetPosition({4, 4, 0});
        SpriteRenderer& dot = Show(Sprite::Load("disc"), 0);
        dot.size = {0.3f, 0.3f};
        dot.sortingOrder = 10;
        for (int frame = 0; frame < 8; ++frame) {
            dot.object().SetPosition({1.3f + 0.55f * static_cast<float>(frame), 4.05f, 0});
            ExpectMendedIsWhole({800, 800}, "size " + std::to_string(size) + " frame " + std::to_string(frame));
        }
        text.object().SetActive(false);
        dot.object().SetActive(false);
    }
}

TEST_F(Painting, ASmallItemOrOneOfManyColoursOrThatShowsAlongASlantedSideIsDrawnAnewWholeWhereverAnyOfItIs) {
    // Cut to the tiles to mend, a slanted side is drawn through corners that lie on it only to the rasteriser's
    // rounding, and colours through corners rounded to a step: a pixel whose middle lay that near a side was lit in
    // the mended picture and not in the one drawn whole, and a fading trail strayed by 11. An upright side is cut
    // along itself, and a blank rim shows nothing at the sides.
    Known("flag");
    Known("card");
    Damage damage;
    Batcher batcher;
    const Damage::Frame frame{.viewport = {800, 800}, .screen = {800, 800}, .background = kBlue};
    const struct {
        const char* picture;
        float degrees, side;
        bool shaded, whole;
    } cases[] = {{"flag", 0, 20, false, true},
                 {"flag", 0, 80, true, true},
                 {"flag", 0, 80, false, false},
                 {"flag", 30, 80, false, true},
                 {"card", 30, 80, false, false}};
    for (const auto& [picture, degrees, side, shaded, whole] : cases) {
        const std::string name = std::string(picture) + " turned " + std::to_string(degrees) + ", " +
                                 std::to_string(side) + (shaded ? ", shaded" : "");
        Mesh square = Square(degrees, {100, 100}, side);
        if (shaded) square.vertices[0].color = {255, 0, 0, 255};
        // With a dot that changes over one tile of it.
        const auto draw = [&](float alpha) {
            batcher.Clear();
            batcher.Add(square, {}, Texture::Load(picture));
            batcher.Add(Square(0, {91, 91}, 2), {}, Texture::Load("white"), kWhite.WithAlpha(alpha));
            return damage.Compare(batcher, frame);
        };
        damage.Forget();
        draw(1);
        ASSERT_EQ(draw(0.5f), Damage::Plan::Mend) << name;
        const float tile = static_cast<float>(Damage::kTile * Damage::kTile) / (800 * 800);
        if (whole) {
            EXPECT_GT(damage.share(), 8 * tile) << name;
        } else {
            EXPECT_NEAR(damage.share(), tile, 1e-6f) << name;
        }
        // Its own corner, not one cut at the side of the dot's tile.
        const Vector2 own(batcher.corners()[0].position);
        EXPECT_EQ(std::ranges::any_of(damage.corners(),
                                      [&](const Batcher::Corner& corner) { return Vector2(corner.position) == own; }),
                  whole)
            << name;
    }
}

TEST_F(Painting, APictureThatChangesMarksOnlyTheTilesThatItsTexelsLight) {
    SpriteRenderer& dots = Known("dots");
    Damage damage;
    Batcher batcher;
    const Damage::Frame frame{.viewport = {800, 800}, .screen = {800, 800}, .background = kBlue};
    const auto shown = [&](float degrees, float alpha) {
        batcher.Clear();
        batcher.Add(TurnedSquare(degrees), {}, Texture::Load("dots"), kWhite.WithAlpha(alpha));
        return damage.Compare(batcher, frame);
    };
    // Each step changes the whole square; its dots cover less than a hundredth of the window, with their trails.
    const struct {
        const char* change;
        float degrees, alpha;
    } steps[] = {
        {"still", 30, 1}, {"turns", 31, 1}, {"fades a little", 31, 0.9f}, {"squared", 0, 0.9f}, {"twinkles", 0, 0.8f}};
    for (const auto& [change, degrees, alpha] : steps) {
        const Damage::Plan plan = shown(degrees, alpha);
        if (change == steps[0].change) continue;
        EXPECT_EQ(plan, Damage::Plan::Mend) << change;
        EXPECT_LT(damage.share(), change == steps[3].change ? 0.03f : 0.01f) << change;
    }
    // And through the painter, each mended frame is the one drawn whole.
    dots.object().SetActive(true);
    for (int step = 0; step < 4; ++step) {
        dots.object().SetLocalEulerAngles({0, 0, 7.0f * static_cast<float>(step)});
        dots.color = kWhite.WithAlpha(1 - 0.1f * static_cast<float>(step));
        ExpectMendedIsWhole({800, 800}, "step " + std::to_string(step));
    }
}

TEST_F(Painting, AFanTurnedAboutItsMiddleIsDrawnAnewOnlyWhereItsEdgesPass) {
    SpriteRenderer& fan = Known("fan");
    Damage damage;
    Batcher batcher;
    const Damage::Frame frame{.viewport = {800, 800}, .screen = {800, 800}, .background = kBlue};
    const auto shown = [&](float degrees, Vector2 middle, float side) {
        batcher.Clear();
        batcher.Add(Square(degrees, middle, side), {}, Texture::Load("fan"));
        return damage.Compare(batcher, frame);
    };
    // Against changes that are no small turn about the middle, which mark all the tiles that the rays light then and
    // now.
    const struct {
        const char* change;
        float degrees, x, side;
        bool edges;
    } steps[] = {{"turned a little", 0.5f, 400, 600, true}, {"and a little more", 1, 400, 600, true},
                 {"and back", 0.2f, 400, 600, true},        {"moved", 0.7f, 402, 600, false},
                 {"grown", 0.9f, 402, 606, false},          {"turned by half a ray", 12, 402, 606, false}};
    shown(0, Vector2(400), 600);
    std::map<bool, float> most, least;
    for (const auto& [change, degrees, x, side, edges] : steps) {
        ASSERT_EQ(shown(degrees, {x, 400}, side), Damage::Plan::Mend) << change;
        most[edges] = std::max(most[edges], damage.share());
        least[edges] = least.contains(edges) ? std::min(least[edges], damage.share()) : damage.share();
    }
    EXPECT_LT(most[true], 0.7f * least[false]) << "between its edges, the fan is as it was";

    // Through the painter, while another item moves over it: each mended frame stays within two steps of the one drawn
    // whole, as the turn of what lies between the edges does.
    fan.object().SetActive(true);
    fan.size = {8, 8};
    fan.object().SetPosition({4, 4, 0});
    SpriteRenderer& dot = Show(Sprite::Load("disc"), 0);
    dot.size = {0.5f, 0.5f};
    dot.sortingOrder = 1;
    float degrees = 0;
    for (int step = 0; step < 4; ++step) {
        // Kept for some frames, as the fan turns on.
        for (int frame = 0; frame < 5; ++frame) {
            fan.object().SetLocalEulerAngles({0, 0, degrees += 0.3f});
            dot.object().SetPosition({1.5f + 0.2f * degrees, 4, 0});
            Screenshot::Take({800, 800});
        }
        ExpectMendedIsWhole({800, 800}, "step " + std::to_string(step));
    }
}

TEST_F(Painting, AGlowThatTurnsFarIsDrawnWholeAgainBeforeWhatIsKeptStrays) {
    // Turned about the picture's middle, a glow drawn about another point changes a little at every pixel: kept for a
    // long turn, it would stray.
    SpriteRenderer& glow = Known("glow");
    glow.object().SetActive(true);
    glow.size = {8, 8};
    glow.object().SetPosition({4, 4, 0});
    Screenshot::Take({800, 800});
    for (int frame = 1; frame <= 120; ++frame) {
        glow.object().SetLocalEulerAngles({0, 0, 0.5f * static_cast<float>(frame)});
        Screenshot::Take({800, 800});
    }
    glow.object().SetLocalEulerAngles({0, 0, 60.5f});
    ExpectMendedIsWhole({800, 800}, "after a sixth of a turn");
}

TEST_F(Painting, ScatteredChangesAreMendedInAFewBoxes) {
    Known("white");
    Damage damage;
    Batcher batcher;
    const Damage::Frame frame{.viewport = {1000, 1000}, .screen = {1000, 1000}, .background = kBlue};
    // Small squares along lines, as turning rays' edges mark their tiles: each would be a box of its own.
    const auto shown = [&](float offset) {
        batcher.Clear();
        for (int line = -6; line <= 6; ++line) {
            for (int step = 0; step < 50; ++step) {
                const float x = 16.0f * static_cast<float>(step) + 4, y = x + 85.0f * static_cast<float>(line);
                if (y < 0 || y > 790) continue;
                Mesh dot;
                dot.AddRect({{x + offset, y}, {3, 3}});
                batcher.Add(dot, {}, Texture::Load("white"));
            }
        }
        return damage.Compare(batcher, frame);
    };
    shown(0);
    ASSERT_EQ(shown(1), Damage::Plan::Mend);
    EXPECT_LE(damage.rects().size(), Damage::kMostBoxes);
    EXPECT_LT(damage.share(), 0.5f) << "in blocks about the lines, not all of the window";
}

TEST_F(Painting, ChangesAFewTilesApartInARowAreMendedAsOneBox) {
    Known("white");
    Damage damage;
    Batcher batcher;
    const Damage::Frame frame{.viewport = {800, 800}, .screen = {800, 800}, .background = kBlue};
    // Two dots, each within a tile of its own, that fade: the tiles between them are drawn anew with them where that
    // spares a box, in a row and not across rows.
    const auto shown = [&](glm::ivec2 apart, float alpha) {
        batcher.Clear();
        for (const glm::ivec2& tile : {glm::ivec2{10, 10}, glm::ivec2{10, 10} + apart}) {
            Mesh dot;
            dot.AddRect({Vector2(tile * Damage::kTile) + 2.0f, {4, 4}});
            batcher.Add(dot, {}, Texture::Load("white"), kWhite.WithAlpha(alpha));
        }
        return damage.Compare(batcher, frame);
    };
    const struct {
        glm::ivec2 apart;
        std::size_t boxes;
    } cases[] = {{{2, 0}, 1}, {{3, 0}, 1}, {{4, 0}, 2}, {{0, 2}, 2}};
    for (const auto& [apart, boxes] : cases) {
        damage.Forget();
        shown(apart, 1);
        ASSERT_EQ(shown(apart, 0.5f), Damage::Plan::Mend) << apart.x << "," << apart.y;
        EXPECT_EQ(damage.rects().size(), boxes) << apart.x << "," << apart.y;
    }
}

TEST_F(Painting, ChangesThatStepATileARowAreMendedInFewerBoxes) {
    Known("white");
    Damage damage;
    Batcher batcher;
    const Damage::Frame frame{.viewport = {800, 800}, .screen = {800, 800}, .background = kBlue};
    // Dots, each within a tile of its own, that fade, a row apart and stepping along it as a slanted edge's tiles
    // do: a run that nearly spans the columns of the box below is joined to it, where that draws few tiles more.
    const auto shown = [&](int dots, int step, float alpha) {
        batcher.Clear();
        for (int dot = 0; dot < dots; ++dot) {
            Mesh square;
            square.AddRect({Vector2(glm::ivec2{10 + step * dot, 10 + dot} * Damage::kTile) + 2.0f, {4, 4}});
            batcher.Add(square, {}, Texture::Load("white"), kWhite.WithAlpha(alpha));
        }
        return damage.Compare(batcher, frame);
    };
    const struct {
        int dots, step;
        std::size_t boxes, tiles;
    } cases[] = {{2, 1, 1, 4}, {4, 1, 2, 8}, {4, -1, 2, 8}, {2, 2, 2, 2}, {3, 0, 1, 3}};
    for (const auto& [dots, step, boxes, tiles] : cases) {
        damage.Forget();
        shown(dots, step, 1);
        ASSERT_EQ(shown(dots, step, 0.5f), Damage::Plan::Mend) << dots << " dots, " << step;
        EXPECT_EQ(damage.rects().size(), boxes) << dots << " dots, " << step;
        EXPECT_EQ(std::ranges::count(damage.marked(), char{1}), tiles) << dots << " dots, " << step;
    }
}

TEST_F(Painting, AChangeOverTheEndOfALineOfTextMendsOnlyItsOwnTiles) {
    Known("white");
    static GlyphPage page(8, 1);
    page.Write(0, 0, 8, 1, kSlope);
    Damage damage;
    Batcher batcher;
    const Damage::Frame frame{.viewport = {800, 800}, .screen = {800, 800}, .background = kBlue};
    const auto shown = [&](float alpha) {
        batcher.Clear();
        Mesh line, dot;
        line.AddRect({{13.3f, 310.7f}, {700, 29}}, {{0, 0.5f}, {8, 0}});
        batcher.AddGlyphs(line, {}, page, {.outlineWidth = 0.2f, .outlineColor = kBlack});
        dot.AddRect({{20, 300}, {16, 16}});
        batcher.Add(dot, {}, Texture::Load("white"), kWhite.WithAlpha(alpha));
        return damage.Compare(batcher, frame);
    };
    shown(1);
    EXPECT_EQ(shown(0.5f), Damage::Plan::Mend);
    // The dot's tiles and their neighbours, not the line's 400.
    EXPECT_LT(damage.share(), 0.002f);
}

TEST_F(Painting, AColourWithinAStepOfTheOneDrawnIsKeptAsDrawn) {
    SpriteRenderer& fading = Show(Sprite::Load("flag"), 0);
    SpriteRenderer& moving = Show(Sprite::Load("disc"), 0);
    moving.size = {0.9f, 0.9f};
    moving.sortingOrder = 1;
    fading.color = kWhite.WithAlpha(250.0f / 255);
    shot = Screenshot::Take();
    // The alpha, out of 255, and whether it is drawn anew: a step from the last drawn is not, two are. The ends of a
    // fade are drawn whatever the step: an opaque item hides what lies beneath it, and one gone adds nothing.
    const struct {
        int alpha;
        bool drawn;
    } steps[] = {{251, false}, {252, true}, {253, false}, {251, false}, {250, true},
                 {248, true},  {254, true}, {255, true},  {1, true},    {0, true}};
    for (const auto& [alpha, drawn] : steps) {
        fading.color = kWhite.WithAlpha(static_cast<float>(alpha) / 255);
        shot = Screenshot::Take();
        EXPECT_EQ(shot.drawCalls > 0, drawn) << alpha;
    }
    // Where another item mends its tiles, it is drawn as it was, and stays within a step of the picture drawn whole.
    fading.color = kWhite.WithAlpha(248.0f / 255);
    Screenshot::Take();
    fading.color = kWhite.WithAlpha(247.0f / 255);
    moving.object().SetPosition({1.2f, 1.3f, 0});
    ExpectMendedIsWhole(Screen::size(), "mended over a kept colour");

    Damage damage;
    Batcher batcher;
    const Damage::Frame frame{.viewport = {800, 800}, .screen = {800, 800}, .background = kBlue};
    const auto shown = [&](int alpha, float x) {
        batcher.Clear();
        batcher.Add(TurnedSquare(0), {}, Texture::Load("flag"), kWhite.WithAlpha(static_cast<float>(alpha) / 255));
        Mesh dot;
        dot.AddRect({{x, 300}, {40, 40}});
        batcher.Add(dot, {}, Texture::Load("disc"));
        return damage.Compare(batcher, frame);
    };
    shown(254, 300);
    ASSERT_EQ(shown(253, 320), Damage::Plan::Mend);
    EXPECT_FALSE(std::ranges::any_of(damage.corners(), [](const Batcher::Corner& corner) {
        return corner.color.a == 253;
    })) << "the fading square is cut to the dot's tiles in the colour that it was drawn in";
}

TEST_F(Painting, BeneathAVeilAColourIsKeptAsDrawnWhileItsChangeShowsAsLessThanAStep) {
    Damage damage;
    Batcher batcher;
    const Damage::Frame frame{.viewport = {800, 800}, .screen = {800, 800}, .background = kBlue};
    // Nine tenths of what lies beneath a veil of 230 is hidden: ten steps of it show as less than one.
    const Color veil = kDark.ToColor().WithAlpha(230.0f / 255);
    const auto shown = [&](int alpha, std::optional<Rect> veiled) {
        batcher.Clear();
        batcher.Add(TurnedSquare(0), {}, Texture::Load("flag"), kWhite.WithAlpha(static_cast<float>(alpha) / 255));
        if (veiled) {
            Mesh cover;
            cover.AddRect(*veiled);
            batcher.Add(cover, {}, Texture(), veil);
        }
        return damage.Compare(batcher, frame);
    };
    const Rect whole{{0, 0}, {800, 800}}, half{{0, 0}, {400, 800}};
    // The alpha, out of 255, the veil, and what is drawn: the colour is compared with the one last drawn, ten steps
    // beneath the whole veil and one beneath half of it or none. A veil that changes is drawn, all that it covers too,
    // and the square in its own colour unless that lies within its step.
    const struct {
        int alpha;
        std::optional<Rect> veiled;
        Damage::Plan plan;
        int drawnIn;
    } steps[] = {{240, whole, Damage::Plan::Whole, 240}, {245, whole, Damage::Plan::Keep, 0},
                 {250, whole, Damage::Plan::Keep, 0},    {251, whole, Damage::Plan::Mend, 251},
                 {253, whole, Damage::Plan::Keep, 0},    {253, half, Damage::Plan::Whole, 253},
                 {254, half, Damage::Plan::Keep, 0},     {249, whole, Damage::Plan::Whole, 253},
                 {255, whole, Damage::Plan::Mend, 255},  {251, std::nullopt, Damage::Plan::Whole, 251}};
    for (const auto& [alpha, veiled, plan, drawnIn] : steps) {
        EXPECT_EQ(shown(alpha, veiled), plan) << alpha << ", veiled " << (veiled ? veiled->size.x : 0);
        if (drawnIn > 0) {
            EXPECT_TRUE(std::ranges::any_of(damage.corners(),
                                            [&](const Batcher::Corner& corner) { return corner.color.a == drawnIn; }))
                << alpha << ": the square is drawn in the colour that it is kept in, or its own";
        }
    }

    // A veil drawn before the square lies beneath it, and spares it nothing.
    Damage under;
    const auto overVeil = [&](int alpha) {
        batcher.Clear();
        Mesh cover;
        cover.AddRect(whole);
        batcher.Add(cover, {}, Texture(), veil);
        batcher.Add(TurnedSquare(0), {}, Texture::Load("flag"), kWhite.WithAlpha(static_cast<float>(alpha) / 255));
        return under.Compare(batcher, frame);
    };
    overVeil(240);
    EXPECT_EQ(overVeil(243), Damage::Plan::Mend) << "over the veil";

    // In pixels: where an item moving beneath the veil mends the tiles, the kept square stays within a step of the
    // picture drawn whole; and so it is once the veil has gone.
    SpriteRenderer& fading = Show(Sprite::Load("flag"), 0);
    SpriteRenderer& moving = Show(Sprite::Load("disc"), 0);
    moving.size = {0.9f, 0.9f};
    moving.sortingOrder = 1;
    static bool veiled = true;
    static Color veilColour = veil;
    Drawing::SetOverlay([](Batcher& over) {
        if (!veiled) return;
        Mesh cover;
        cover.AddRect({{0, 0}, Screen::size()});
        over.Add(cover, {}, Texture(), veilColour);
    });
    fading.color = kWhite.WithAlpha(240.0f / 255);
    Screenshot::Take();
    for (const int alpha : {244, 249, 243}) {
        fading.color = kWhite.WithAlpha(static_cast<float>(alpha) / 255);
        moving.object().SetPosition({0.3f + 0.01f * static_cast<float>(alpha - 240), 1.2f, 0});
        ExpectMendedIsWhole(Screen::size(), "beneath the veil at " + std::to_string(alpha));
    }
    fading.color = kWhite.WithAlpha(240.0f / 255);
    Screenshot::Take();
    fading.color = kWhite.WithAlpha(249.0f / 255);
    veiled = false;
    ExpectMendedIsWhole(Screen::size(), "once the veil is gone");
    Drawing::SetOverlay({});
}

TEST_F(Painting, WhatLiesBeneathALargeTurningItemIsKeptInAPictureThatIsNeverStale) {
    constexpr glm::ivec2 kSize{540, 960};
    // Beneath: a flag under a dark translucent veil over the whole screen. Above: a flag as wide as the screen, which
    // turns every frame. A hard edge would be drawn a little differently cut than whole.
    SpriteRenderer& backdrop = Show(Sprite::Load("flag"), 0);
    backdrop.object().SetPosition({4, 12, 0});
    // A picture beneath pays only for enough items.
    for (int i = 0; i < 8; ++i) Show(Sprite::Load("disc"), 120.0f * i).sortingOrder = 1;
    SpriteRenderer& veil = Show(Sprite::Load("white"), 0);
    veil.size = {10.8f, 19.2f};
    veil.object().SetPosition({5.4f, 9.6f, 0});
    veil.color = kBlack.WithAlpha(0.7f);
    veil.sortingOrder = 2;
    SpriteRenderer& turning = ShowTurning(4);
    int frame = 0;
    const auto turn = [&] { Turn(turning, frame); };
    turn();
    const Screenshot first = Screenshot::Take(kSize);
    EXPECT_EQ(first.layerBytes, 0U);
    for (int i = 0; i < 40; ++i) {
        turn();
        shot = Screenshot::Take(kSize);
    }
    EXPECT_EQ(shot.layerBytes, static_cast<std::size_t>(kSize.x) * kSize.y * 4) << "the picture beneath pays";
    EXPECT_LE(shot.drawCalls, 20);
    // Put together over the picture beneath, mended and drawn whole, as drawn without it.
    for (const Screenshot& layered : {shot, (Screenshot::Take(kSize + 2), Screenshot::Take(kSize))})
        EXPECT_LE(Difference(first.picture, layered.picture), 2);

    // Whatever changes beneath, while the flag above goes on turning.
    Object* popup = nullptr;
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"what lies beneath the veil moves", [&] { backdrop.object().SetPosition({3, 6, 0}); }},
        {"and fades", [&] { backdrop.color = kWhite.WithAlpha(0.5f); }},
        {"the veil lightens", [&] { veil.color = kBlack.WithAlpha(0.4f); }},
        {"a popup opens beneath the turning flag",
         [&] {
             SpriteRenderer& disc = Show(Sprite::Load("disc"), 300);
             disc.sortingOrder = 3;
             popup = &disc.object();
         }},
        {"and closes", [&] { popup->DestroyNow(); }},
        {"nothing", [] {}},
    };
    for (const auto& [step, change] : changes) {
        change();
        turn();
        ExpectMendedIsWhole(kSize, step);
        turn();
        ExpectMendedIsWhole(kSize, std::string(step) + ", a frame later");
    }
    // A colour a step from the one drawn is kept beneath too; two steps are drawn.
    for (int i = 0; i < 3; ++i) {
        turn();
        shot = Screenshot::Take(kSize);
    }
    ASSERT_GT(shot.layerBytes, 0U);
    for (const auto& [alpha, redrawn] : {std::pair{103, false}, {105, true}}) {
        veil.color = kBlack.WithAlpha(static_cast<float>(alpha) / 255);
        turn();
        shot = Screenshot::Take(kSize);
        EXPECT_EQ(shot.beneathRedrawn > 0, redrawn) << alpha;
    }
    turn();
    ExpectMendedIsWhole(kSize, "the veil a step from the one drawn");
    // A finer atlas, laid out anew: all the picture's triangles lie elsewhere on it.
    const float scale = Atlas::Instance().scale();
    const glm::ivec2 larger{1000, 1778};
    for (int i = 0; i < 3; ++i) {
        turn();
        shot = Screenshot::Take(larger);
    }
    EXPECT_GT(Atlas::Instance().scale(), scale);
    EXPECT_EQ(shot.layerBytes, static_cast<std::size_t>(larger.x) * larger.y * 4);
    backdrop.object().SetPosition({4, 5, 0});
    turn();
    ExpectMendedIsWhole(larger, "at a finer atlas");
    // In a window of more pixels than a picture beneath is worth, it is let go, and none is made.
    for (int i = 0; i < 40; ++i) {
        turn();
        shot = Screenshot::Take({1440, 2560});
    }
    EXPECT_EQ(shot.layerBytes, 0U);
    ExpectMendedIsWhole({1440, 2560}, "in a large window");

    // Once nothing turns, the picture beneath no longer pays, and is let go.
    for (int i = 0; i < 31; ++i) shot = Screenshot::Take(kSize);
    EXPECT_EQ(shot.layerBytes, 0U);
}

TEST_F(Painting, WhatMovesALittleBeneathAnItemThatChangesMuchIsDrawnWhereItShowsAndNeverPutDownFromAPictureThatLags) {
    constexpr glm::ivec2 kSize{540, 960};
    // As over the board beneath a window: a flag, discs, and a small disc that moves now and then, all beneath a
    // veil. Above them, a large translucent square shifts every frame, so that all that lies beneath it is put down
    // from the picture beneath every frame.
    Show(Sprite::Load("flag"), 0).object().SetPosition({4, 12, 0});
    for (int i = 0; i < 8; ++i) Show(Sprite::Load("disc"), 120.0f * i).sortingOrder = 1;
    SpriteRenderer& moving = Show(Sprite::Load("disc"), 0);
    moving.size = {0.8f, 0.8f};
    moving.sortingOrder = 1;
    int place = 0;
    const auto move = [&](int by) {
        place += by;
        moving.object().SetPosition({5.4f + 0.3f * static_cast<float>(place), 9.6f, 0});
    };
    move(0);
    SpriteRenderer& veil = Show(Sprite::Load("white"), 0);
    veil.size = {10.8f, 19.2f};
    veil.object().SetPosition({5.4f, 9.6f, 0});
    veil.color = kBlack.WithAlpha(0.7f);
    veil.sortingOrder = 2;
    SpriteRenderer& shifting = Show(Sprite::Load("white"), 0);
    shifting.size = {8, 12};
    shifting.color = kWhite.WithAlpha(0.3f);
    shifting.sortingOrder = 4;
    // And an opaque square above them all, that the disc passes beneath, hidden.
    SpriteRenderer& hiding = Show(Sprite::Load("white"), 0);
    hiding.size = {1, 1};
    hiding.object().SetPosition({6.3f, 9.6f, 0});
    hiding.sortingOrder = 5;
    int frame = 0;
    const auto shift = [&] { shifting.object().SetPosition({++frame % 2 ? 5.4f : 5.5f, 9.6f, 0}); };
    // Kept for a shot, and then for a window, whose picture beneath is drawn upside down and what changes beneath
    // the right way up.
    using Take = Screenshot (*)(glm::ivec2);
    for (const auto& [layout, take] :
         {std::pair<std::string, Take>{"as a shot's", &Screenshot::Take},
          std::pair<std::string, Take>{"as a window's", &Screenshot::TakeLaidOutAsAWindow}}) {
        for (int i = 0; i < 40; ++i) {
            shift();
            shot = take(kSize);
        }
        ASSERT_GT(shot.layerBytes, 0U) << layout;
        // The disc moves for some frames in a row, each drawn over the last, away from where the picture beneath
        // was last drawn whole: that picture lags behind it more each frame. Then it stands still, elsewhere.
        for (const int frames : {1, 3, 6}) {
            const int way = frames == 3 ? -1 : 1;
            for (int i = 0; i <= frames; ++i) {
                move(way);
                shift();
                if (i < frames) shot = take(kSize);
            }
            ExpectMendedIsWhole(kSize, "while the disc moves, after " + std::to_string(frames) + ", laid out " + layout,
                                take);
            for (int i = 0; i < frames + 4; ++i) {
                if (i < frames) move(way);
                shift();
                shot = take(kSize);
            }
            shift();
            ExpectMendedIsWhole(kSize, "once it is still, after " + std::to_string(frames) + ", laid out " + layout,
                                take);
        }
    }
}

TEST_F(Painting, APictureBeneathLaidOutAsAWindowsPixelsArePutDownTheRightWayUp) {
    // Wider than the screen, so that the picture lies between bars.
    constexpr glm::ivec2 kSize{600, 960};
    // A window's rows are stored from the top, and blue first, a shot's from the bottom, red first. The picture
    // beneath is laid out as its framebuffer is, drawn upside down for a window, and put down the right way up.
    SpriteRenderer& backdrop = Show(Sprite::Load("flag"), 0);
    backdrop.object().SetPosition({2, 17, 0});
    for (int i = 0; i < 8; ++i) Show(Sprite::Load("disc"), 120.0f * i).sortingOrder = 1;
    SpriteRenderer& turning = ShowTurning(2);
    int frame = 0;
    const auto turn = [&] { Turn(turning, frame); };
    turn();
    const Screenshot first = Screenshot::Take(kSize);
    // Kept for a shot, and then for a window: the picture laid out the one way is not read the other.
    using Take = Screenshot (*)(glm::ivec2);
    for (const auto& [layout, take] :
         {std::pair<const char*, Take>{"as a shot's", &Screenshot::Take},
          std::pair<const char*, Take>{"as a window's", &Screenshot::TakeLaidOutAsAWindow}}) {
        for (int i = 0; i < 40; ++i) {
            turn();
            shot = take(kSize);
        }
        ASSERT_GT(shot.layerBytes, 0U) << layout;
        EXPECT_LE(Difference(first.picture, shot.picture), 2) << layout;
        backdrop.object().SetPosition({3, 6, 0});
        turn();
        ExpectMendedIsWhole(kSize, std::string("what lies beneath moves, laid out ") + layout, take);
        backdrop.object().SetPosition({2, 17, 0});
        turn();
    }
}

TEST_F(Painting, TheSplitStaysPutOnceWhatOpenedUnderTheTurningItemIsStill) {
    constexpr glm::ivec2 kSize{540, 960};
    // As a window opens beneath rays that turn, what opens changes much, and the picture beneath is split below it.
    // Once it is still, it belongs beneath the rays; moving it there must not make it seem to change again, beneath
    // and above in turn, every frame. Or the other way: what lay still beneath the rays goes on changing. Small
    // sparkles come and go beneath it all the while, and shift the items.
    struct Case {
        const char* name;
        /// Items between what opens and the rays.
        int between;
        std::function<void(SpriteRenderer&, float)> open;
        /// The frames in which it changes.
        int from = 0, to = 40;
    };
    const Case cases[] = {
        {"a panel grows and stays", 0,
         [](SpriteRenderer& panel, float done) { panel.size = Vector2{8.8f, 12} + done * Vector2{1.6f, 4}; }},
        {"a veil far beneath darkens and stays", 12,
         [](SpriteRenderer& veil, float done) {
             veil.size = {10.8f, 19.2f};
             veil.color = kBlack.WithAlpha(0.2f + 0.5f * done);
         }},
        {"a panel beneath starts to throb", 0,
         [](SpriteRenderer& panel, float done) {
             panel.size = Vector2{8.8f, 12} + static_cast<float>(static_cast<int>(done * 40) % 2) * Vector2{1.6f, 4};
         },
         40, 110},
    };
    for (const Case& test : cases) {
        std::vector<Object*> made;
        const auto show = [&](const char* picture, float x, int order) -> SpriteRenderer& {
            SpriteRenderer& renderer = Show(Sprite::Load(picture), x);
            renderer.sortingOrder = order;
            made.push_back(&renderer.object());
            return renderer;
        };
        show("flag", 0, 0).object().SetPosition({4, 12, 0});
        for (int i = 0; i < 8; ++i) show("disc", 40.0f * i, 1);
        SpriteRenderer& opening = show(test.between > 0 ? "white" : "frame", 0, 3);
        opening.object().SetPosition({5.4f, 9.6f, 0});
        for (int i = 0; i < test.between; ++i) show("disc", 60.0f * i, 4).size = {1, 1};
        SpriteRenderer& turning = show("card", 0, 5);
        turning.size = {7.2f, 7.2f};
        turning.object().SetPosition({5.4f, 9.6f, 0});
        Object* sparkle = nullptr;
        for (int frame = 0; frame < 110; ++frame) {
            if (frame >= test.from && frame < test.to) test.open(opening, static_cast<float>(frame) / 40);
            turning.object().SetEulerAngles({0, 0, frame % 2 ? 10.0f : 20.0f});
            if (frame % 3 == 0) {
                if (sparkle) {
                    std::erase(made, sparkle);
                    sparkle->DestroyNow();
                    sparkle = nullptr;
                } else {
                    SpriteRenderer& small = show("disc", 420, 2);
                    small.size = {0.8f, 0.8f};
                    sparkle = &small.object();
                }
            }
            shot = Screenshot::Take(kSize);
            if (frame >= 39)
                EXPECT_GT(shot.layerBytes, 0U) << test.name << ": the picture beneath pays, frame " << frame;
            // What lies beneath no longer changes but for a sparkle.
            if (frame >= 90) EXPECT_LT(shot.beneathRedrawn, 0.05f) << test.name << ", frame " << frame;
            if (frame % 10 == 5)
                ExpectMendedIsWhole(kSize, std::string(test.name) + ", frame " + std::to_string(frame));
        }
        for (Object* object : made) object->DestroyNow();
        // With nothing left, it is let go.
        for (int i = 0; i < 31; ++i) shot = Screenshot::Take(kSize);
        EXPECT_EQ(shot.layerBytes, 0U) << test.name;
    }
}

TEST_F(Painting, AMendedPictureIsTheOneDrawnWhole) {
    // Soft edges everywhere: a glyph's field, a shrunken disc, and translucent flags over each other.
    static GlyphPage page(8, 1);
    page.Write(0, 0, 8, 1, kSlope);
    Drawing::SetOverlay([](Batcher& batcher) {
        Mesh mesh;
        for (int row = 0; row < 4; ++row) mesh.AddRect({{13.3f, 310.7f + 37 * row}, {517, 29}}, {{0, 0.5f}, {8, 0}});
        batcher.AddGlyphs(mesh, {}, page, {.outlineWidth = 0.2f, .outlineColor = kBlack});
    });
    Show(Sprite::Load("flag"), 0).color = kWhite.WithAlpha(0.7f);
    Show(Sprite::Load("flag"), 130).color = kWhite.WithAlpha(0.5f);
    SpriteRenderer& moving = Show(Sprite::Load("disc"), 0);
    moving.size = {0.9f, 0.9f};
    moving.sortingOrder = 1;
    const glm::ivec2 size{540, 960};
    shot = Screenshot::Take(size);
    for (int step = 1; step <= 6; ++step) {
        moving.object().SetPosition({0.3f + 0.77f * step, 0.4f + 0.61f * step, 0});
        const Screenshot mended = Screenshot::Take(size);
        // Another size loses what the framebuffer kept, so that all of it is drawn.
        Screenshot::Take({size.x, size.y + 1});
        shot = Screenshot::Take(size);
        EXPECT_LE(Difference(shot.picture, mended.picture), 2) << "step " << step;
    }
}

TEST_F(Painting, AShrunkenPictureHasNoFringeAndNoNeighboursColour) {
    camera.backgroundColor = kWhite;
    Show(Sprite::Load("flag"), -500);
    Show(Sprite::Load("frame"), -500);
    Show(Sprite::Load("disc"), 0).size = {0.21f, 0.21f};
    shot = Screenshot::Take();
    for (int y = 85; y < 115; ++y) {
        for (int x = 85; x < 115; ++x) Expect(x, y, kLight);
    }
}

TEST_F(Painting, APictureIsReadFromItsLargestLevelAloneOnlyWhereItIsDrawnLarge) {
    // Large, it is read from its largest level alone, and the stripes show; shrunken, from the smaller levels, or
    // each pixel would take the one stripe that it falls on, and they would flicker as the picture moved.
    // 400 pixels about (100, 100), and 24 about (600, 100).
    Show(Sprite::Load("stripes"), 0).size = {4, 4};
    Show(Sprite::Load("stripes"), 500).size = {0.24f, 0.24f};
    shot = Screenshot::Take();
    const auto green = [&](int x, int y) {
        return static_cast<int>(shot.picture.at(x, shot.picture.height - 1 - y).g);
    };
    int darkest = 255, lightest = 0;
    for (int x = 0; x < 300; ++x) {
        darkest = std::min(darkest, green(x, 100));
        lightest = std::max(lightest, green(x, 100));
    }
    EXPECT_LT(darkest, 20);
    EXPECT_GT(lightest, 235);
    int farthest = 0;
    for (int y = 92; y < 108; ++y) {
        for (int x = 592; x < 608; ++x) farthest = std::max(farthest, std::abs(green(x, y) - 128));
    }
    EXPECT_LE(farthest, 40);
}

TEST_F(Painting, AWideWindowGetsBarsOfTheBackgroundAndALargerOneSharperPictures) {
    Show(Sprite::Load("flag"), 0);
    Show(Sprite::Load("flag"), 880);
    shot = Screenshot::Take({308, 192});
    Expect(0, 100, kBlue);
    Expect(99, 15, kBlue);
    Expect(100, 15, kRed);
    Expect(207, 5, kGreen);
    Expect(208, 5, kBlue);
    Expect(307, 100, kBlue);

    shot = Screenshot::Take();
    Expect(50, 150, kRed);
    EXPECT_THROW(shot.Save("/no/such/folder/shot.png"), std::runtime_error);
}

TEST_F(Painting, TheAtlasIsNoFinerThanTheWindowNeeds) {
    Show(Sprite::Load("flag"), 0);
    // Its memory grows with the square of its scale: a window 1346 pixels wide once took half as much again. One 360
    // pixels wide once drew its pictures from levels of texels half as fine again as it showed.
    const std::pair<int, float> widthsAndScales[] = {
        {360, 0.4f}, {540, 0.55f}, {1080, 1.0f}, {1346, 1.25f}, {1600, 1.5f}};
    for (const auto& [width, scale] : widthsAndScales) {
        shot = Screenshot::Take({width, width * 16 / 9});
        EXPECT_EQ(Atlas::Instance().scale(), scale) << width;
    }
}

TEST_F(Painting, TheOverlayIsClippedAndNewGlyphsReachTheScreen) {
    // From far outside a glyph on the left to deep inside it on the right.
    static GlyphPage page(8, 2);
    page.Write(0, 0, 8, 1, kSlope);
    Drawing::SetOverlay([](Batcher& batcher) {
        Mesh mesh;
        mesh.AddRect({{0, 0}, {200, 200}});
        batcher.SetClip(Rect{{50, 50}, {100, 100}});
        batcher.Add(mesh, {}, Texture::Load("flag"));
        batcher.SetClip({});
        mesh.Clear();
        for (const float row : {0, 1}) mesh.AddRect({{0, 300 + 100 * row}, {800, 100}}, {{0, row + 0.5f}, {8, 0}});
        batcher.AddGlyphs(mesh, {}, page, {.outlineWidth = 0.25f, .outlineColor = kBlack});
    });
    const auto expectGlyphAt = [&](int y) {
        shot = Screenshot::Take();
        Expect(150, y, kBlue);
        Expect(300, y, kDark);
        Expect(500, y, kLight);
    };
    expectGlyphAt(350);
    EXPECT_EQ(shot.drawCalls, 2) << "the picture and the glyphs each by a shader of their own";
    Expect(50, 149, kRed);
    Expect(149, 50, kGreen);
    for (const glm::ivec2& outside : {glm::ivec2{49, 100}, {150, 100}, {100, 49}, {100, 150}})
        Expect(outside.x, outside.y, kBlue);

    page.Write(0, 1, 8, 1, kSlope);
    expectGlyphAt(450);
}

TEST_F(Painting, GlyphsWrittenFarDownAPageReachTheScreenAndThoseAboveStay) {
    // The page's texture holds only the rows in use: writing lower down must make it grow and keep the rows above.
    static GlyphPage page(8, 1024);
    static constexpr std::array kRows{0, 700};
    page.Write(0, kRows[0], 8, 1, kSlope);
    Drawing::SetOverlay([](Batcher& batcher) {
        Mesh mesh;
        for (int band = 0; band < 2; ++band)
            mesh.AddRect({{0, 300 + 100.0f * band}, {800, 100}}, {{0, kRows[band] + 0.5f}, {8, 0}});
        batcher.AddGlyphs(mesh, {}, page, {.outlineWidth = 0.25f, .outlineColor = kBlack});
    });
    const auto expectGlyphAt = [&](int y) {
        Expect(150, y, kBlue);
        Expect(300, y, kDark);
        Expect(500, y, kLight);
    };
    shot = Screenshot::Take();
    expectGlyphAt(350);
    Expect(500, 450, kBlue);

    page.Write(0, kRows[1], 8, 1, kSlope);
    shot = Screenshot::Take();
    expectGlyphAt(350);
    expectGlyphAt(450);
}

}  // namespace
}  // namespace engine
