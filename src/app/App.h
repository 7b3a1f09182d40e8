#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "app/Options.h"
#include "app/Settings.h"
#include "engine/store/DataFolder.h"

namespace standins {
class LocalServer;
}

namespace app {

/// The game, put together: settings, saved data, stand-ins, ports and scenes. Whoever owns it runs the frames, and adds
/// what only a desktop has. A process holds one, once.
class App {
public:
    /// The next frame opens the loader. Throws `std::runtime_error`, with a line for the user, if the game cannot
    /// start.
    explicit App(const Options& options);
    /// Quits the game, which saves.
    ~App();

private:
    void ConnectAds() const;
    void InstallStandIns() const;
    void ConnectServer();

    Settings settings_;
    DataFolder dataFolder_;
    std::uint64_t seed_;
    std::unique_ptr<standins::LocalServer> localServer_;
};

}  // namespace app
