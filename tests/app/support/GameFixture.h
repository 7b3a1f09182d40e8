#pragma once

#include <gmock/gmock.h>

#include "app/playtest/ObjectPath.h"
#include "app/playtest/Playtest.h"
#include "app/playtest/State.h"

namespace app {

/// The whole game in this process, played by script, on a data folder of its own.
class GameFixture : public testing::Test {
protected:
    static constexpr const char* kDebug = R"({"DNAdConfig": {"Debug": true}})";
    /// A text that shows through veils by no more than this share cannot be read.
    static constexpr float kPastReading = 0.02f;

    /// Fails the test if the frame loop has caught an error.
    ~GameFixture() override;

    /// Runs the loader's first frame. `settings` is laid over the defaults, as the JSON of a settings file.
    void Launch(std::string_view settings = "{}");
    /// The same, on to the main screen with a ball in hand and every button listening.
    void LaunchToBoard(std::string_view settings = "{}");
    /// Runs `launch`, which starts the game and plays, in a child process that then quits: a process holds one game
    /// only. It must come before anything that starts a thread.
    void InEarlierLaunch(const std::function<void()>& launch);

    /// Commands of `playtest`, each ended by a line break or a semicolon. The first that fails throws.
    void Play(std::string script);
    /// Fills the board until the result is shown and has settled.
    void LoseGame();

    static bool Shown(std::string_view path) { return static_cast<bool>(FindByPath(path)); }
    /// Both throw if the path names nothing.
    static Object& At(std::string_view path);
    static std::string TextAt(std::string_view path) { return TextOf(At(path)); }
    /// What is wrong with the texts on the screen: cut, overflowing, with a missing glyph, a key without words, too
    /// small to read, or partly under a control that they are no part of.
    static std::vector<std::string> TextFaults();
    /// The texts of a window that can be read through the veils drawn over them.
    static std::vector<std::string> ReadableTextsIn(std::string_view window);
    /// The texts of a window that are drawn before its confetti, which then falls over them. Throws if the window has
    /// no confetti that is drawn.
    static std::vector<std::string> TextsUnderConfettiIn(std::string_view window);

    Driver& driver() { return playtest->driver(); }
    int TimesPlayed(std::string_view sound);

    TempFolder folder;
    /// Read by `Launch`.
    Options options{.dataDir = folder.path() / "data"};
    std::optional<Playtest> playtest;
};

}  // namespace app
