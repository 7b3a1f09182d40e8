// The programs as a shell sees them: exit codes, standard output and standard error.
#include <fstream>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include "app/Options.h"
#include "engine/core/Resources.h"
#include "engine/culture/Strings.h"
#include "engine/json/JsonValue.h"
#include "engine/render/pictures/Atlas.h"
#include "engine/render/pictures/Rasterizer.h"
#include "engine/store/DataFolder.h"
#include "engine/store/Files.h"
#include "engine/store/TempFolder.h"

namespace engine {
namespace {

using testing::HasSubstr;

// Every test has a temporary folder of its own, in which all its commands run. Files that one
// command leaves there, such as settings or saved data, are there for the next, but each `Run`
// overwrites `in`, `out` and `err`, whose contents it returns as copies.
class Programs : public testing::Test {
protected:
    struct Outcome {
        int code;
        std::string out, err;
    };

    /// Runs a shell command in an empty folder, with the built programs on the path and no display.
    Outcome Run(std::string_view command, std::string_view input = {}) const {
        // The input serves in two ways: it is the standard input of the command, and a command may
        // also name the file `in` as its script.
        ReplaceFile(folder.path() / "in", input);
        // The parentheses make the redirections cover the whole command, even one joined by &&.
        // The data folder is set after the cd, so $PWD is the test's folder and the player's own
        // data is out of reach.
        const std::string script = fmt::format(
            "cd '{}' && unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER && export XDG_DATA_HOME=\"$PWD/xdg\" "
            "XDG_RUNTIME_DIR=\"$PWD\" PATH='{}':\"$PATH\" && ({}) <in >out 2>err",
            folder.path().string(), Resources::root().parent_path().string(), command);
        // `std::system` gives a wait status and not the exit code itself: a shell that ends with 1
        // gives 256 on Linux, from which WEXITSTATUS takes the 1.
        const int status = std::system(script.c_str());
        return {WEXITSTATUS(status), *ReadWholeFile(folder.path() / "out"), *ReadWholeFile(folder.path() / "err")};
    }

    TempFolder folder;
};

TEST_F(Programs, WhatStopsTheGameFromStartingIsOneClearLine) {
    // This object holds the folder for the whole test, so the program that is given the same
    // folder below must refuse it.
    const DataFolder taken(folder.path() / "taken");
    // Each command is paired with a word that its complaint must contain. The bare command has
    // nothing wrong in its options and fails for want of a display, which `Run` has unset; the
    // copied program fails because it no longer lies beside its assets.
    const std::pair<const char*, const char*> obstacles[] = {
        {"plum-orb-fuse --colour", "--colour"},
        {"plum-orb-fuse --size 540", "--size"},
        {"plum-orb-fuse --seed -1", "--seed"},
        {"plum-orb-fuse --settings nowhere.json", "nowhere.json"},
        {"echo '{\"baseURL\": 1}' >s.json && plum-orb-fuse --settings s.json", "baseURL"},
        {"plum-orb-fuse --data-dir taken", "taken"},
        {"plum-orb-fuse", "display"},
        {"cp $(command -v plum-orb-fuse) alone && ./alone", "assets"},
        {"playtest nowhere.play", "nowhere.play"},
    };
    for (const auto& [command, complaint] : obstacles) {
        const Outcome outcome = Run(command);
        EXPECT_EQ(outcome.code, 1) << command;
        EXPECT_THAT(outcome.err, HasSubstr(complaint));
        EXPECT_EQ(std::ranges::count(outcome.err, '\n'), 1) << outcome.err;
    }

    const Outcome asked = Run("plum-orb-fuse --help && plum-orb-fuse --version");
    EXPECT_EQ(asked.code, 0);
    EXPECT_THAT(asked.out, testing::ContainsRegex("--data-dir.*Plum Orb Fuse [0-9]"));
}

// The script polls the log up to 600 times at 0.05 seconds, about 30 seconds, for the sign that a
// ball is in hand, and exits with 2 if the game dies meanwhile. It then drags from 100 to 250,
// hides and shows the window again, and ends the game with SIGTERM. The closing `wait` passes on
// the game's own exit code, so the check for 0 also covers an orderly end.
TEST_F(Programs, TheGamePlaysInARealWindowAndKeepsWhatItSavedWhenItIsClosed) {
    // A small display, and one thread of the software rasteriser, keep this cheap. What the display's libraries lose
    // is not ours, and some of it is lost in libraries that are gone by the end, where no suppression can name them.
    const Outcome played = Run(R"(echo '{"DNAdConfig": {"Debug": true}}' >debug.json &&
        LP_NUM_THREADS=1 ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
        xvfb-run -a -s '-screen 0 360x640x24' sh -c '
            plum-orb-fuse --data-dir saved --settings debug.json 2>game.log & game=$!
            for wait in $(seq 600); do grep -q curBallShape game.log && break; kill -0 $game || exit 2; sleep 0.05; done
            window=$(xdotool search --sync --pid $game | head -n 1)
            xdotool mousemove --window $window 100 200 mousedown 1 mousemove --window $window 250 200 mouseup 1
            xdotool windowunmap --sync $window windowmap --sync $window
            kill -TERM $game && wait $game')");
    // The game writes to a log of its own, apart from the `err` of the command. It may be absent
    // if the start failed early, and the empty default then lets the assertion below report why.
    const std::string log = ReadWholeFile(folder.path() / "game.log").value_or("");
    ASSERT_EQ(played.code, 0) << played.err << log;
    EXPECT_THAT(log, HasSubstr("The first picture is up"));
    EXPECT_THAT(log, testing::Not(testing::ContainsRegex("\n[0-9:.]+ [EW] "))) << log;

    // A second program opens the folder after the game has ended, so what it finds must have come
    // from the disk.
    const Outcome kept = Run("playtest --data-dir saved", "state\n");
    ASSERT_EQ(kept.code, 0) << kept.err;
    const JsonValue prefs = JsonValue::Parse(kept.out)["prefs"];
    for (const char* key : {"gameGameSave+SaveData", "DNDNDataSave", "device_id"}) {
        EXPECT_TRUE(prefs.Find(key)) << key;
    }
}

TEST_F(Programs, AScriptStopsAtItsFirstFailureAndNamesTheLine) {
    const Outcome outcome = Run("playtest in", "# a comment\nwait 0.1 # another\n\ntap nothing\nstate\n");
    EXPECT_EQ(outcome.code, 1);
    EXPECT_THAT(outcome.err, HasSubstr("line 4"));
    EXPECT_EQ(outcome.out, "");
}

TEST_F(Programs, EachCommandIsAnsweredAndAFailureEndsNothing) {
    // The rows are one conversation, and their order matters. The first wait for the main screen
    // is too short for the loading, and the one after it succeeds. Later `closeBtn` cannot be
    // tapped while the game is paused, nor after `resume` while the ad lies over it, but only once
    // the ad is closed.
    const std::pair<const char*, bool> talk[] = {
        {"dance", false},
        {"wait soon", false},
        {"wait -1", false},
        {"wait 1 2", false},
        {"tap", false},
        {"props 3", false},
        {"place 3 0 0", false},
        {"until UIGameMain 0.5", false},
        {"until UIGameMain", true},
        {"wait 0.5", true},
        {"latency 2 /st", true},
        {"latency -1", false},
        {"latency 0", true},
        {"type nobody listens", false},
        {"hold 51", false},
        {"drop 1.5", false},
        {"props -1", false},
        {"tap UIGameMain/btnSet", true},
        {"wait 1", true},
        {"tap btnSet", false},
        {"drop 0.5", false},
        {"expect UIUserSetting/dropdown English", true},
        {"expect UIUserSetting/dropdown Indonesia", false},
        {"pause", true},
        {"tap closeBtn", false},
        {"resume", true},
        {"tap closeBtn", false},
        {"tap StandInAd/btnClose", true},
        {"gone StandInAd", true},
        {"tap closeBtn", true},
        {"gone UIUserSetting", true},
        {"shot no/such/folder.png", false},
        {"shot picture.png", true},
    };
    std::string input;
    for (const auto& [command, ok] : talk) input += fmt::format("{}\n", command);
    const Outcome outcome = Run("playtest --size 270x480", input);

    // Trimming takes off the last line break, which would otherwise count as one more, empty
    // answer.
    const auto answers = Split(Trim(outcome.out), '\n');
    // The numbers must agree before answers and commands are compared by index.
    ASSERT_EQ(answers.size(), std::size(talk)) << outcome.err;
    for (std::size_t i = 0; i < answers.size(); ++i) {
        EXPECT_EQ(JsonValue::Parse(answers[i])["ok"], talk[i].second) << talk[i].first << ": " << answers[i];
    }
    // Read from standard input, failed commands are answered and passed over, so the exit code is
    // 0; a script given as a file ends with 1 instead.
    EXPECT_EQ(outcome.code, 0);
    EXPECT_EQ(outcome.err, "") << "a run without Debug prints nothing";
    EXPECT_THAT(ReadWholeFile(folder.path() / "picture.png").value(), testing::StartsWith("\x89PNG"));
    // `Run` points the default data folder at `xdg`, so the folder would appear here if the
    // program had used it.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "xdg")) << "the player's folder is left alone";
}

TEST_F(Programs, TheStateGivesTheSizeOfEachVisibleTextInTheWindowsPixels) {
    // The virtual screen is the same for all three; the picture is 1080, 540 and 405 pixels wide.
    const auto sizesIn = [this](const char* window) {
        const Outcome outcome = Run(fmt::format("playtest {}", window), "until UIGameMain\nwait 0.5\nstate\n");
        // Each command gives one line, and the last is the answer to `state`.
        const JsonValue state = JsonValue::Parse(Split(Trim(outcome.out), '\n').back());
        std::vector<std::pair<std::string, double>> sizes;
        std::vector<std::string> texts, sized;
        for (const JsonValue& entry : state["textSizes"].items()) {
            sizes.emplace_back(entry["text"].AsText(), entry["px"].AsNumber());
            sized.push_back(entry["text"].AsText());
        }
        for (const JsonValue& text : state["texts"].items()) texts.push_back(text.AsText());
        // Both lists must hold the same texts in the same order, since the sizes of the three
        // windows are compared by index below.
        EXPECT_EQ(sized, texts) << window;
        return sizes;
    };
    const auto full = sizesIn(""), half = sizesIn("--size 540x960"), wide = sizesIn("--size 1280x720");
    ASSERT_FALSE(full.empty());
    ASSERT_EQ(half.size(), full.size());
    ASSERT_EQ(wide.size(), full.size());
    for (std::size_t i = 0; i < full.size(); ++i) {
        EXPECT_GT(full[i].second, 0) << full[i].first;
        EXPECT_NEAR(half[i].second, full[i].second / 2, 0.01) << full[i].first;
        // The wide window is limited by its height: 720 of 1920 is 0.375, and 1080 * 0.375 gives
        // the 405 pixels of width.
        EXPECT_NEAR(wide[i].second, full[i].second * 0.375, 0.01) << full[i].first;
    }
}

TEST_F(Programs, ASeedAndAScriptGiveTheSameStateEveryTime) {
    const char* script = "until UIGameMain\nplay 25\nstate\n";
    const Outcome first = Run("playtest --seed 7 in", script);
    ASSERT_EQ(first.code, 0) << first.err;
    EXPECT_EQ(Run("playtest --seed 7 in", script).out, first.out);
    // Another seed must lead to other balls; otherwise the equality above would hold even if the
    // seed were ignored.
    EXPECT_NE(JsonValue::Parse(Run("playtest --seed 8 in", script).out)["balls"], JsonValue::Parse(first.out)["balls"]);
}

TEST_F(Programs, ARestingGameAllocatesNothingEvenWhenTheTreasureBoxSetsOut) {
    // The line break in the pattern makes the count exactly 0, as a longer number such as 0.5
    // would not match.
    EXPECT_THAT(Run("bench --benchmark_filter=Resting").out, testing::ContainsRegex("allocatingFrames=0\n"));
    // After a whole tour the balance holds money, and its withdrawal tip comes and goes as well.
    EXPECT_THAT(Run("bench '--benchmark_filter=Tour|Resting'").out, testing::ContainsRegex("allocatingFrames=0\n"));
}

std::size_t ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    // The first two numbers of statm are the total and the resident size, both in pages. With
    // pages of 4096 bytes, 1000 resident ones give 4,096,000 bytes.
    std::size_t pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

TEST(Memory, WhatThreadsDrewForTheAtlasIsGivenBackOnceTaken) {
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
    GTEST_SKIP() << "a sanitizer brings an allocator of its own";
#endif
    const char* arguments[] = {"game"};
    const auto drawAll = [](const app::Options&) {
        Atlas& atlas = Atlas::Instance();
        atlas.Arrange(1.5f, 8192);
        // The baseline is taken after the atlas is arranged, so that only memory from the drawing
        // counts. The rasterizer lives in a block of its own and is destroyed before the second
        // reading.
        const std::size_t before = ResidentBytes();
        {
            Rasterizer rasterizer(atlas);
            rasterizer.MakeAll();
            // `Wait` is called once for each picture, so that all of them have been taken before
            // the block ends.
            for (std::size_t i = 0; i < atlas.pictures().size(); ++i) rasterizer.Wait();
        }
        // The largest picture alone is 5 MB; each of the drawing threads used to keep about as much as that.
        EXPECT_LT(ResidentBytes(), before + (4 << 20));
        return 0;
    };
    // The check runs as the body of the program, and the 0 that it returns comes back as the exit
    // code.
    EXPECT_EQ(app::RunProgram(app::Options::Program::Game, 1, arguments, drawAll), 0);
}

}  // namespace
}  // namespace engine
