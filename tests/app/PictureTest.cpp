#include "engine/window/Screenshot.h"
#include "tests/app/support/GameFixture.h"

namespace app {
namespace {

using Picture = GameFixture;

/// The largest difference in any channel.
int Difference(const Bitmap& a, const Bitmap& b) {
    int most = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i) {
        const Color32 x = a.pixels[i], y = b.pixels[i];
        most = std::max({most, std::abs(x.r - y.r), std::abs(x.g - y.g), std::abs(x.b - y.b)});
    }
    return most;
}

TEST_F(Picture, EachFrameMendedFromTheLastIsTheOneDrawnWhole) {
    constexpr glm::ivec2 kSize{270, 480};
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
            // Another size loses what was kept, so that all of it is drawn.
            Screenshot::Take(kSize + 1);
            EXPECT_LE(Difference(mended.picture, Screenshot::Take(kSize).picture), 2) << step << ", frame " << frame;
            Play("wait 0.05");
        }
    }
}

}  // namespace
}  // namespace app
