#include "app/DesktopLoop.h"

#include <chrono>
#include <thread>

#include "app/App.h"
#include "engine/Loop.h"
#include "engine/audio/Speaker.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/window/Window.h"
#include "standins/device/DesktopBrowser.h"
#include "standins/device/RumbleHaptics.h"

namespace app {
namespace {

using Time = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

/// The display's rate is not known before the window opens.
constexpr double kFirstFrameSeconds = 1.0 / 60;

/// No faster than the display shows frames, even where the driver does not wait for it.
Duration FrameInterval(const Window& window) {
    const int rate = window.refreshRate();
    return Duration(1.0 / (Clock::frameCap > 0 ? std::min(rate, Clock::frameCap) : rate));
}

/// Its frame is run before there is a window, so that the window can begin with the pictures that it shows.
void ShowFirstPicture(Window& window) {
    window.PumpEvents();
    window.Present();
    // tools/measure.py waits for this line.
    Log::Info("The first picture is up");
}

void RunFrames(Window& window) {
    auto lastFrame = Time::now();
    auto due = lastFrame;
    while (!Application::quitRequested()) {
        const bool slept = window.PumpEvents();
        const auto now = Time::now();
        Loop::Step((slept ? FrameInterval(window) : Duration(now - lastFrame)).count());
        lastFrame = now;
        window.Present();

        // A late frame is not made up for by hurrying the next ones.
        due = std::max(due + std::chrono::duration_cast<Time::duration>(FrameInterval(window)), Time::now());
        std::this_thread::sleep_until(due);
    }
}

}  // namespace

void PlayOnDesktop(const Options& options) {
    // First, so that what stops the game from starting is told before any window shows.
    const App app(options);
    const Speaker speaker;
    Browser::Install<standins::DesktopBrowser>();
    Loop::Step(kFirstFrameSeconds);
    Window window({.title = "Plum Orb Fuse", .icon = "brand/icon", .size = options.size});
    ShowFirstPicture(window);
    // Only now, because the search for controllers takes time.
    Haptics::Install<standins::RumbleHaptics>();
    RunFrames(window);
    Haptics::Uninstall();
}

}  // namespace app
