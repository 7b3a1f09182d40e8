// soak MINUTES [SEED]: a random player against an unreliable server, for that much game time.
#include <fmt/ranges.h>
#include <malloc.h>

// A sanitizer brings an allocator of its own, which the C library's figures do not see.
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#include <sanitizer/allocator_interface.h>
#define PLUM_SANITIZER_HEAP 1
#endif
#endif

#include "app/Settings.h"
#include "app/playtest/State.h"
#include "engine/core/Log.h"
#include "engine/net/Web.h"
#include "engine/store/Files.h"
#include "engine/tween/Tween.h"
#include "engine/ui/controls/RecyclingList.h"
#include "framework/windows/UIManager.h"
#include "game/board/LevelManager.h"
#include "tests/soak/Levels.h"
#include "tests/soak/RandomPlayer.h"
#include "tests/soak/UnreliableServer.h"

namespace soak {
namespace {

using namespace app;

constexpr double kSecondsBetweenChecks = 180;
/// Room for a slow server's four attempts, a new login and the ads on the way.
constexpr double kWayOutSeconds = 180;

void Require(bool holds, std::string_view fault) {
    if (!holds) throw std::runtime_error(std::string(fault));
}

/// A view with a pitch of `pitch` has room for this many cells at once.
int Room(float view, float pitch) {
    return static_cast<int>(std::ceil(view / std::max(pitch, 1.0f))) + 1;
}

struct Tally {
    double all = 0;
    /// The balls are left out, since they come and go with each game, and so are the cells of a long list, whose
    /// number follows the data: the list may hold no more of them than it has room for.
    double kept = 0;
};

Tally CountBelow(const Object& object) {
    Tally tally{1, 1};
    for (const Object* child : object.children()) {
        const Tally below = CountBelow(*child);
        tally.all += below.all;
        tally.kept += below.kept;
    }
    if (&object == &LevelManager::Instance->object()) tally.kept = 0;
    if (const auto list = object.Get<RecyclingList>()) {
        const Object& content = list->content->object();
        const float pitch = list->cellTemplate->Get<RectTransform>()->size().y + list->spacing;
        const float view = content.parent()->Get<RectTransform>()->size().y;
        Require(content.childCount() <= Room(view, pitch), object.name + " holds more cells than it has room for");
        for (const Object* cell : content.children()) tally.kept -= CountBelow(*cell).kept;
    }
    return tally;
}

double HeapMegabytes() {
#ifdef PLUM_SANITIZER_HEAP
    return static_cast<double>(__sanitizer_get_current_allocated_bytes()) / 1e6;
#else
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1e6;
#endif
}

Census TakeCensus() {
    Census census{.objects = 1.0 * Object::count(),
                  .tweens = 1.0 * Tweens::count(),
                  .tasks = 1.0 * Tasks::count(),
                  .megabytes = HeapMegabytes()};
    for (const Object* root : Object::roots()) {
        const Tally below = CountBelow(*root);
        census.objects -= below.all - below.kept;
    }
    if (UIManager::Instance) {
        for (const Object* window : UIManager::Instance->object().children()) {
            const double below = CountBelow(*window).kept;
            census.windows[window->name] += below;
            census.objects -= below;
        }
    }
    return census;
}

void CheckTheGame(const Driver& driver) {
    Require(!driver.hasQuit(), "the game has quit");
    if (!Errors::caught().empty()) throw std::runtime_error("caught: " + Errors::caught().front());
    for (const auto& ball : BoardPlayer::balls()) {
        Require(std::abs(ball.x) < 2.6f && ball.y > -3.3f && ball.y < 30, "a ball has left the board");
    }
}

void Play(Playtest& game, RandomPlayer& player, double seconds) {
    Driver& driver = game.driver();
    std::vector<Census> counts;
    while (driver.time() < seconds) {
        for (const double end = std::min(driver.time() + kSecondsBetweenChecks, seconds); driver.time() < end;) {
            player.Act();
            CheckTheGame(driver);
        }
        const bool playable = player.FindWayOut(kWayOutSeconds);
        Require(playable, fmt::format("no way out of {}", OpenWindows()));
        CheckTheGame(driver);
        driver.ForgetHistory();
        counts.push_back(TakeCensus());
    }
    const std::vector<std::string> faults = JudgeLevels(counts);
    if (!faults.empty()) throw std::runtime_error(fmt::format("{}", fmt::join(faults, ", ")));
}

int Soak(double minutes, std::uint64_t seed) {
    // First of all, so that even a crash leaves the seed behind.
    fmt::print("soak {} {}\n", minutes, seed);
    std::fflush(stdout);

    const TempFolder folder;
    const Settings defaults = Settings::Load({});
    const UnreliableServer server(
        {defaults.aesKey, defaults.signConstant, defaults.DNAdConfig.PackageName, folder.path(), seed});
    ReplaceFile(folder.path() / "settings.json", server.Settings());
    Web::AddLatency([random = RandomSource(seed + 4)]() mutable {
        const double dice = random.Real();
        return dice < 0.6 ? 0 : dice < 0.95 ? random.Range(0.0f, 1.5f) : random.Range(0.0f, 15.0f);
    });

    Playtest game({.settings = folder.path() / "settings.json", .seed = seed});
    RandomPlayer player(game);
    try {
        Play(game, player, minutes * 60);
    } catch (const std::exception& fault) {
        fmt::print("{}\nFAILED: {}\nRepeat it with: soak {} {}\n", fmt::join(player.actions(), "\n"), fault.what(),
                   minutes, seed);
        return EXIT_FAILURE;
    }
    fmt::print("{} requests, {} spoilt\nactions by screen: {}\n", server.requests(), server.mishaps(), player.visits());
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace soak

// NOLINTNEXTLINE(bugprone-exception-escape): an error that escapes ends the run as a failure
int main(int argumentCount, char** arguments) {
    const double minutes = argumentCount > 1 ? std::strtod(arguments[1], nullptr) : 0;
    if (minutes > 0) return soak::Soak(minutes, argumentCount > 2 ? std::strtoull(arguments[2], nullptr, 10) : 1);
    fmt::print(stderr, "usage: soak MINUTES [SEED]\n");
    return EXIT_FAILURE;
}
