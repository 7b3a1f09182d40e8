#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/Options.h"
#include "engine/Loop.h"
#include "engine/core/Object.h"
#include "engine/store/TempFolder.h"

namespace app {

class App;

/// A step of a script that cannot be done.
class PlaytestError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The real game on a virtual clock and with no display, and the hand that plays it. A process holds one, once.
class Driver {
public:
    static constexpr double kUsualPatience = 10;

    /// Without a data folder it uses a fresh one, and without a seed the seed 0. It runs the first frame.
    explicit Driver(Options options);
    ~Driver();

    /// Runs a frame of the given length. A measurement puts itself around the game's loop here.
    std::function<void(double seconds)> runFrame = Loop::Step;

    /// One frame; while the game is minimised or has quit, only the time of one.
    void Step();
    void Wait(double seconds);
    /// Runs until `condition` holds. False if it still does not after `seconds`.
    bool WaitUntil(const std::function<bool()>& condition, double seconds = kUsualPatience);

    /// Why a finger cannot press `target` now; nothing if it can.
    static std::optional<std::string> Obstacle(const Object& target);
    /// Presses and releases the pointer at its centre. Throws `PlaytestError` if there is an obstacle.
    void Tap(const Object& target);
    /// Throws `PlaytestError` if the game takes no input, being minimised or over.
    void RequireRunning() const;

    void SetMinimised(bool minimised);
    /// From now on the answers to requests whose path ends with `path`, or to every request for an empty one, reach
    /// the game `seconds` of game time after their request was sent. An answer keeps the delay that held when its
    /// request went. The longest path that fits a request decides its delay.
    void SetLatency(double seconds, std::string path = {});
    void Shot(const std::filesystem::path& file);

    /// Seconds since the launch.
    double time() const { return time_; }
    /// The game has ended itself, and has saved.
    bool hasQuit() const { return !app_; }
    const std::filesystem::path& dataFolder() const { return *options_.dataDir; }
    std::uint64_t seed() const { return *options_.seed; }
    const std::vector<std::string>& sounds() const { return sounds_; }
    const std::vector<std::string>& opened() const { return opened_; }
    /// Empties both lists, for a run so long that they would pass for a leak.
    void ForgetHistory() { sounds_ = opened_ = {}; }
    int drawCalls() const { return drawCalls_; }
    /// Nothing for the virtual screen's own size.
    const std::optional<glm::ivec2>& windowSize() const { return options_.size; }

private:
    Options options_;
    std::optional<TempFolder> ownFolder_;
    std::vector<std::string> sounds_;
    std::vector<std::string> opened_;
    int soundListener_ = 0;
    double time_ = 0;
    int drawCalls_ = 0;
    std::map<std::string, double> latencies_;
    bool minimised_ = false;
    std::unique_ptr<App> app_;
};

}  // namespace app
