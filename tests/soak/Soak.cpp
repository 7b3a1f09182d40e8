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
#include "game/board/LevelManager.h"
#include "tests/soak/RandomPlayer.h"
#include "tests/soak/UnreliableServer.h"

namespace soak {
namespace {

using namespace app;

constexpr double kSecondsBetweenChecks = 180;
/// Room for a slow server's four attempts, a new login and the ads on the way.
constexpr double kWayOutSeconds = 180;
/// A shorter run is still meeting windows for the first time, each of which then stays.
constexpr std::size_t kChecksToLevelOff = 40;

struct Census {
    double objects, tweens, tasks, megabytes;
};

void Require(bool holds, std::string_view fault) {
    if (!holds) throw std::runtime_error(std::string(fault));
}

int CountBelow(const Object& object) {
    int count = 1;
    for (const Object* child : object.children()) count += CountBelow(*child);
    return count;
}

double HeapMegabytes() {
#ifdef PLUM_SANITIZER_HEAP
    return static_cast<double>(__sanitizer_get_current_allocated_bytes()) / 1e6;
#else
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1e6;
#endif
}

/// The balls are left out of the objects: they come and go with each game.
Census TakeCensus() {
    return {1.0 * Object::count() - CountBelow(LevelManager::Instance->object()), 1.0 * Tweens::count(),
            1.0 * Tasks::count(), HeapMegabytes()};
}

void CheckTheGame(const Driver& driver) {
    Require(!driver.hasQuit(), "the game has quit");
    if (!Errors::caught().empty()) throw std::runtime_error("caught: " + Errors::caught().front());
    for (const auto& ball : BoardPlayer::balls()) {
        Require(std::abs(ball.x) < 2.6f && ball.y > -3.3f && ball.y < 30, "a ball has left the board");
    }
}

/// Compares the typical values of the run's second and last quarter.
void ReportLevels(const std::vector<Census>& counts) {
    if (counts.size() < 4) return;
    const std::tuple<const char*, double Census::*, double> kinds[] = {{"objects", &Census::objects, 100},
                                                                       {"tweens", &Census::tweens, 8},
                                                                       {"tasks", &Census::tasks, 8},
                                                                       {"heap MB", &Census::megabytes, 2}};
    for (const auto& [name, field, slack] : kinds) {
        std::vector<double> medians;
        for (std::size_t quarter = 0; quarter < 4; ++quarter) {
            std::vector<double> values;
            std::transform(counts.begin() + quarter * counts.size() / 4,
                           counts.begin() + (quarter + 1) * counts.size() / 4, std::back_inserter(values),
                           std::mem_fn(field));
            std::ranges::sort(values);
            medians.push_back(values[values.size() / 2]);
        }
        fmt::print("{}, by quarter of the run: {:.1f}\n", name, fmt::join(medians, ", "));
        Require(counts.size() < kChecksToLevelOff || medians[3] <= medians[1] + slack,
                fmt::format("{} keep growing", name));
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
    ReportLevels(counts);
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
