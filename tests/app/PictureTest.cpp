#include <set>
#include <string>

#include "engine/render/Batcher.h"
#include "engine/render/Drawing.h"
#include "engine/render/pictures/Atlas.h"
#include "engine/window/Screenshot.h"
#include "tests/app/support/GameFixture.h"

namespace app {
namespace {

using Picture = GameFixture;

/// Mending cuts items at the sides of tiles, which fall elsewhere on them in every window size.
class PictureAtSize : public GameFixture, public testing::WithParamInterface<glm::ivec2> {};

INSTANTIATE_TEST_SUITE_P(Windows, PictureAtSize,
                         testing::Values(glm::ivec2{270, 480}, glm::ivec2{360, 640}, glm::ivec2{400, 711},
                                         glm::ivec2{480, 854}, glm::ivec2{540, 960}, glm::ivec2{720, 1280},
                                         glm::ivec2{1080, 1920}),
                         [](const testing::TestParamInfo<glm::ivec2>& info) {
                             return std::to_string(info.param.x) + "x" + std::to_string(info.param.y);
                         });

/// The largest difference in any channel.
int Difference(const Bitmap& a, const Bitmap& b) {
    int most = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i) {
        const Color32 x = a.pixels[i], y = b.pixels[i];
        most = std::max({most, std::abs(x.r - y.r), std::abs(x.g - y.g), std::abs(x.b - y.b)});
    }
    return most;
}

TEST_P(PictureAtSize, EachFrameMendedFromTheLastIsTheOneDrawnWhole) {
    const glm::ivec2 kSize = GetParam();
    LaunchToBoard();
    Screenshot::Take(kSize);
    // A resting board, an orb that falls, windows that open and close, and a language that changes every text.
    // After each, a few frames mend what little changes.
    for (const char* step : {"wait 0.5", "drop 0.3; wait 0.3", "tap btnSet; wait 0.5", "tap dropdown; wait 0.2",
                             "tap dropdown/Item1; wait 0.3", "tap UIUserSetting/closeBtn; wait 0.5",
                             "tap RpInfoRoot/btnWithdraw; wait 1", "tap BtnClose; wait 1"}) {
        Play(step);
        for (int frame = 0; frame < 3; ++frame) {
            const Screenshot mended = Screenshot::Take(kSize);
            // Another size, of another picture within the bars, loses all that was kept, so that all of it is drawn.
            Screenshot::Take(kSize + 2);
            EXPECT_LE(Difference(mended.picture, Screenshot::Take(kSize).picture), 2) << step << ", frame " << frame;
            Play("wait 0.05");
        }
    }
}

TEST_P(PictureAtSize, UnderTurningRaysEachFrameIsTheOneDrawnWholeAndWhatLiesBeneathIsKeptOnlyMeanwhile) {
    const glm::ivec2 kSize = GetParam();
    LaunchToBoard();
    Screenshot::Take(kSize);
    std::size_t most = 0;
    // The red bag that the gift's ad brings, with confetti beneath its rays, and then the coin orb's offer. Each is
    // looked at long enough for the picture beneath its rays to be kept, and left while it is.
    for (const char* step :
         {"tap box; until StandInAd; wait 5.5; tap StandInAd/btnClose; until UIRBGainRedBag",
          "until UIRBGainRedBag/closeBtn; tap UIRBGainRedBag/closeBtn; wait 0.05", "place 999 0 -2; until UIPopBoxAd",
          "until UIPopBoxAd/btnNo; tap UIPopBoxAd/btnNo; wait 0.05"}) {
        Play(step);
        for (int frame = 0; frame < 80; ++frame) {
            const Screenshot mended = Screenshot::Take(kSize);
            most = std::max(most, mended.layerBytes);
            EXPECT_LE(mended.drawCalls, 20);
            if (frame % 10 == 0) {
                Screenshot::Take(kSize + 2);
                // Where the rays have only turned, a tile between their edges is kept: each pixel read a texel of the
                // same kind of its ring as it reads now, and each lies within a few steps of what that kind holds.
                EXPECT_LE(Difference(mended.picture, Screenshot::Take(kSize).picture), 2 * Atlas::Coverage::kRoundStep)
                    << step << ", frame " << frame;
            }
            Play("wait 0.0167");
        }
    }
    // The viewport's, which may be a row or a column less than the window where their shapes differ.
    EXPECT_NEAR(static_cast<double>(most) / (kSize.x * kSize.y * 4), 1, 0.01);
    for (int frame = 0; frame < 40; ++frame) {
        Screenshot::Take(kSize);
        Play("wait 0.0167");
    }
    EXPECT_EQ(Screenshot::Take(kSize).layerBytes, 0U) << "on the board, it does not pay";
}

TEST_F(Picture, AWindowAndWhatLeadsToItDrawFromTheBoardsSheetAndFromSmallOnesOfTheirOwn) {
    constexpr glm::ivec2 kSize{270, 480};
    LaunchToBoard();
    const Atlas& atlas = Atlas::Instance();
    const auto texels = [&](int sheet) { return atlas.size(sheet).x * atlas.size(sheet).y; };
    // A sheet's memory is held whole while it lives, and each window shows a few of the windows' pictures: sheets
    // that held more would cost most of what the board's does whenever a window is open. Each step is followed
    // frame by frame, through what shows while an ad or a page is on its way.
    const std::pair<const char*, int> steps[] = {
        {"tap btnSet", 40},
        {"tap UIUserSetting/closeBtn", 40},
        {"tap box", 360},
        {"tap StandInAd/btnClose", 60},
        {"until UIRBGainRedBag/closeBtn; tap UIRBGainRedBag/closeBtn", 40},
        {"tap RpInfoRoot/btnWithdraw", 90},
        {"tap BtnRecord", 60},
    };
    for (const auto& [step, frames] : steps) {
        Play(step);
        std::set<int> sheets;
        for (int frame = 0; frame < frames; ++frame) {
            Screenshot::Take(kSize);
            for (const auto& [index, sheet] : Drawing::Gather().atlasPictures()) {
                if (sheet != 0) sheets.insert(sheet);
            }
            Play("wait 0.0167");
        }
        int drawn = 0;
        std::string names;
        for (const int sheet : sheets) {
            drawn += texels(sheet);
            names += " " + atlas.sheetNames()[sheet];
        }
        EXPECT_LT(drawn, texels(0) / 5) << step << ": from" << names;
    }
}

}  // namespace
}  // namespace app
