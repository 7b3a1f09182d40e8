#pragma once

#include <string_view>

#include "engine/core/Signal.h"

namespace engine {

enum class PauseCause {
    Minimised,
    /// Something that is not the game, such as an ad, fills its screen.
    Covered,
};

/// The life of the program as the game sees it.
class Application {
public:
    static std::string_view version();
    /// Set in a Debug build, which shows mistakes that a player should not see.
    static bool developmentBuild;

    /// Asks the loop to end after this frame.
    static void Quit() { quitRequested_ = true; }
    static bool quitRequested() { return quitRequested_; }

    /// The game is paused while any cause holds. When that changes, every component on an active object is told, then
    /// `onPause`. It does not stop the frames: the loop does that.
    static void SetPaused(bool paused, PauseCause cause = PauseCause::Minimised);
    static bool paused() { return minimised_ || covered_; }
    /// Tells every component on an active object, then `onQuit`, that the program is ending.
    static void AnnounceQuit();

    /// For what is not a component.
    static Signal<bool>& onPause();
    static Signal<>& onQuit();

private:
    static inline bool quitRequested_ = false;
    static inline bool minimised_ = false;
    static inline bool covered_ = false;
};

}  // namespace engine
