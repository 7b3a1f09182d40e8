#include <fmt/core.h>

#include "engine/core/Resources.h"
#include "engine/crypto/Crypto.h"
#include "engine/json/Json.h"
#include "engine/store/Files.h"
#include "game/flow/GameSave.h"
#include "server/account/DNDataManager.h"
#include "tests/app/support/GameFixture.h"

namespace app {
namespace {

using GoldenReplay = GameFixture;

// Any change to the rules, the physics, the order of a frame or the use of random numbers shows here; a change of looks
// does not. If it was meant, renew the end state by running this test with RENEW_GOLDEN=1, and read the difference.
TEST_F(GoldenReplay, EndsAsItAlwaysHas) {
    const auto golden = std::filesystem::canonical(Resources::root()).parent_path() / "tests/app/golden";
    options.seed = 2026;
    Launch();
    Play(ReadWholeFile(golden / "replay.play").value());

    std::string end = fmt::format("time {:.2f}\nscore {}\ncoins {}\nsave {}\nsounds {} {}\n", driver().time(),
                                  BoardPlayer::score(), DNDataManager::Instance().udCoin(), ToJson(GameSave::Data()),
                                  driver().sounds().size(), Md5Hex(ToJson(driver().sounds())));
    for (const auto& ball : BoardPlayer::balls()) {
        end += fmt::format("ball {} at {:.3f} {:.3f}, {:.3f} by {:.3f}\n", ball.level, ball.x, ball.y, ball.width,
                           ball.height);
    }
    if (std::getenv("RENEW_GOLDEN")) ReplaceFile(golden / "replay.end", end);
    EXPECT_EQ(end, ReadWholeFile(golden / "replay.end").value_or(""));
}

}  // namespace
}  // namespace app
