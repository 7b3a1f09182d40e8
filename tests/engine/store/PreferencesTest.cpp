/*
 * Puts the preference store through real files: values are set through the static Preferences
 * interface, the store is closed and opened again on the same folder, and the result is compared
 * with what it then holds or with what PreferenceFile::Peek reads from disk. The store is shared
 * by the whole process, so the fixture closes it after each test and gives each test a folder of
 * its own. Failures are provoked for real, by killing a forked writer, by a limit on file sizes
 * and by file permissions. The last test turns to the data folder, which has one holder at a time.
 */
#include <csignal>
#include <fstream>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/store/DataFolder.h"
#include "engine/store/Files.h"
#include "engine/store/PreferenceFile.h"
#include "engine/store/Preferences.h"
#include "engine/store/TempFolder.h"
#include "tests/engine/support/Frames.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using test::RunFrames;
using test::RunSeconds;
using testing::HasSubstr;

class PreferencesTest : public testing::Test {
protected:
    // A destructor's body runs before the members go, so the store is closed while `folder` still
    // exists.
    ~PreferencesTest() override { Preferences::Close(); }

    void Relaunch() {
        Preferences::Close();
        Preferences::Open(folder.path());
    }

    /// Has another process count upwards in the store, kills it, and gives the last count that it had reported.
    int CountUntilKilled(int reportsBeforeKill) {
        int ends[2];
        EXPECT_EQ(pipe(ends), 0);
        const pid_t child = fork();
        if (child == 0) {
            Preferences::Open(folder.path());
            // Counting goes on from the stored value, so the counts keep rising over several calls
            // on the same folder.
            for (int count = Preferences::GetInt("count") + 1;; ++count) {
                // A count is reported only after SetInt has returned, so each one that the parent
                // reads must outlive the kill.
                Preferences::SetInt("count", count);
                if (write(ends[1], &count, sizeof count) < 0) _exit(1);
            }
        }
        // While the parent held a writing end, read() would wait for ever after the child's death
        // instead of returning 0.
        close(ends[1]);
        int reported = 0;
        // The loop goes on after the kill, to drain the counts that were still in the pipe; the
        // last of them is the result.
        for (int reports = 1; read(ends[0], &reported, sizeof reported) > 0; ++reports) {
            if (reports == reportsBeforeKill) kill(child, SIGKILL);
        }
        close(ends[0]);
        // Once the child is reaped it has nothing open any more, and the caller may open the same
        // store.
        waitpid(child, nullptr, 0);
        return reported;
    }

    TempFolder folder;
    // Built from `folder`, so it must stay declared after it.
    fs::path file = folder.path() / Preferences::kFileName;
};

/// Makes every write to a file fail while it lives.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &before_);
        // Only the soft limit drops to 0. An unprivileged process could not raise the hard limit
        // again. The limit holds for all regular files that the process writes, not just those of
        // the store.
        const rlimit none{0, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before_); }

private:
    rlimit before_{};
};

/// Leaves a folder readable but not writable while it lives, also for root.
class ReadOnlyDisk {
public:
    explicit ReadOnlyDisk(fs::path folder) : folder_(std::move(folder)) {
        SetModes(0555, 0444);
        // Root passes over permission bits, so it becomes an unprivileged user for a while. The
        // modes are set first, because that user could not change them.
        EXPECT_TRUE(getuid() != 0 || seteuid(kNobody) == 0);
    }
    ~ReadOnlyDisk() {
        // The real user id has stayed the same, so it leads back to root, and that must happen
        // before the modes can be restored. For any other user this changes nothing.
        EXPECT_EQ(seteuid(getuid()), 0);
        SetModes(0700, 0600);
    }

private:
    static constexpr uid_t kNobody = 65534;
    void SetModes(int folderMode, int fileMode) {
        fs::permissions(folder_, fs::perms(folderMode));
        for (const auto& entry : fs::directory_iterator(folder_)) fs::permissions(entry, fs::perms(fileMode));
    }
    fs::path folder_;
};

TEST_F(PreferencesTest, KeepsEachKindOfValueForItsOwnerAlone) {
    // Set while no store is open; the value must still be there after opening and after a
    // relaunch.
    Preferences::SetInt("before opening", 1);
    Preferences::Open(folder.path());
    Preferences::SetFloat("float", 2);
    // The key holds a quote and the text a null byte. The length is given because the literal
    // would otherwise end at the null: two digits, the null and three bytes of UTF-8 make 6.
    Preferences::SetText("it's", std::string_view("12\0红", 6));
    Preferences::SetInt("gone", 1);
    Preferences::Delete("gone");
    // Checked while the store is open, so that files which exist only during use are covered too.
    for (const auto& entry : fs::directory_iterator(folder.path())) {
        EXPECT_EQ(entry.status().permissions(), fs::perms(0600)) << entry;
    }
    Relaunch();
    EXPECT_EQ(Preferences::all(),
              (Preferences::Values{{"before opening", 1}, {"float", 2.0F}, {"it's", std::string("12\0红", 6)}}));
    // A value of another kind counts as absent: the float 2 is not converted, and the default 9
    // comes back.
    EXPECT_EQ(Preferences::GetInt("float", 9), 9);
    Preferences::DeleteAll();
    Relaunch();
    EXPECT_TRUE(Preferences::all().empty());
}

TEST_F(PreferencesTest, AKillLosesNothingThatWasSet) {
    for (const int reports : {1, 2, 30, 700, 4100}) {
        const int reported = CountUntilKilled(reports);
        Relaunch();
        // Counts rise by one from at least 1, so the 30th report is at least 30. The store may be
        // one ahead of the last report, if the kill fell between setting and reporting.
        EXPECT_GE(Preferences::GetInt("count"), std::max(reported, reports));
        // Closed before the next fork, so that the child does not inherit an open store.
        Preferences::Close();
    }
}

TEST_F(PreferencesTest, WritesMadeTogetherReachTheFileAtTheirEndAndAllInOne) {
    Relaunch();
    Preferences::SetInt("paid", 0);
    Preferences::SetInt("pending", 1);
    Preferences::Together([this] {
        Preferences::SetInt("paid", 3);
        Preferences::Together([] { Preferences::Delete("pending"); });
        // The end of the inner group writes nothing; until the outer one ends, the file shows
        // neither change.
        EXPECT_EQ(PreferenceFile::Peek(file), (Preferences::Values{{"paid", 0}, {"pending", 1}}));
    });
    EXPECT_EQ(PreferenceFile::Peek(file), (Preferences::Values{{"paid", 3}}));
    EXPECT_THROW(Preferences::Together([] {
                     Preferences::SetInt("paid", 6);
                     throw std::runtime_error("a write failed halfway");
                 }),
                 std::runtime_error);
    EXPECT_EQ(PreferenceFile::Peek(file), (Preferences::Values{{"paid", 6}})) << "what was set stays set";
}

TEST_F(PreferencesTest, ADamagedFileIsSetAside) {
    int number = 0;
    for (const int offset : {0, 4096}) {
        Relaunch();
        Preferences::SetInt("score", 1);
        Preferences::Close();
        // Opened for reading and writing, the file is not truncated: 64 bytes are overwritten in
        // place.
        std::fstream(file).seekp(offset) << std::string(64, 'x');
        const auto size = fs::file_size(file);

        Relaunch();
        // The same size shows that the file was moved whole. The number goes up, so the second
        // damaged file does not replace the first.
        EXPECT_EQ(fs::file_size(file.string() + ".damaged-" + std::to_string(++number)), size);
        Preferences::SetInt("score", 2);
        Relaunch();
        EXPECT_EQ(Preferences::GetInt("score"), 2);
    }
}

TEST_F(PreferencesTest, AnEmptyFileIsDamagedAndItsLogIsSetAsideWithIt) {
    int number = 0;
    for (const bool killed : {false, true}) {
        SCOPED_TRACE(killed ? "killed, with its log" : "closed, without a log");
        Preferences::Close();
        if (killed) {
            CountUntilKilled(50);
        } else {
            Relaunch();
            Preferences::SetInt("count", 1);
            Preferences::Close();
        }
        const fs::path log = file.string() + "-wal";
        // The premise of both rounds: a kill leaves the log behind, closing removes it.
        ASSERT_EQ(fs::exists(log), killed);
        // Read before the relaunch, which moves the log away. Without a log this is nullopt, which
        // later also demands that none was set aside.
        const std::optional<std::string> written = killed ? ReadWholeFile(log) : std::nullopt;
        std::ofstream{file, std::ios::trunc};

        testing::internal::CaptureStderr();
        Relaunch();
        const std::string told = testing::internal::GetCapturedStderr();
        EXPECT_THAT(told, HasSubstr("damaged"));
        EXPECT_EQ(std::ranges::count(told, '\n'), 1);
        EXPECT_FALSE(Preferences::Has("count")) << "a new player";
        const fs::path aside = file.string() + ".damaged-" + std::to_string(++number);
        EXPECT_EQ(fs::file_size(aside), 0);
        EXPECT_TRUE(ReadWholeFile(aside.string() + "-wal") == written) << "its log is kept as it was";

        Preferences::SetInt("count", 7);
        Relaunch();
        EXPECT_EQ(Preferences::GetInt("count"), 7);
    }
}

TEST_F(PreferencesTest, AFullDiskIsWrittenWhenItHasRoomAgain) {
    Relaunch();
    Preferences::SetInt("old", 1);
    {
        const FullDisk full;
        Relaunch();
        EXPECT_EQ(Preferences::GetInt("old"), 1);
        Preferences::SetInt("new", 2);
        EXPECT_FALSE(Preferences::Flush());
        EXPECT_EQ(Preferences::GetInt("new"), 2);
    }
    Preferences::Maintain();
    const TempFolder snapshot;
    // The folder is copied while the store is still open, so a write made by closing it cannot
    // pass for one made by Maintain.
    fs::copy(folder.path(), snapshot.path());
    Preferences::Close();
    Preferences::Open(snapshot.path());
    EXPECT_EQ(Preferences::all(), (Preferences::Values{{"old", 1}, {"new", 2}}));
}

TEST_F(PreferencesTest, TheUpkeepKeepsTheEnginesTime) {
    Relaunch();
    Preferences::SetInt("old", 1);
    RunFrames();
    {
        const FullDisk full;
        Preferences::SetInt("new", 2);
    }
    // 1.9 seconds are 114 frames and 0.2 are 12 more, so the failed write must be tried again
    // between 1.9 and 2.1 seconds of engine time.
    RunSeconds(1.9);
    EXPECT_FALSE(PreferenceFile::Peek(file).contains("new"));
    RunSeconds(0.2);
    EXPECT_EQ(PreferenceFile::Peek(file), (Preferences::Values{{"old", 1}, {"new", 2}}));
}

TEST_F(PreferencesTest, AReadOnlyDiskIsReadAndReportedOnce) {
    for (const bool afterKill : {true, false}) {
        Preferences::Close();
        // After a kill the log is still there, and its values must be readable although nothing in
        // the folder can be written.
        const int count = afterKill ? CountUntilKilled(1) : 1;
        testing::internal::CaptureStderr();
        {
            const ReadOnlyDisk readOnly(folder.path());
            Relaunch();
            EXPECT_GE(Preferences::GetInt("count"), count);
            Preferences::SetInt("new", -1);
            // A second change that cannot be saved must not add a second line to the report.
            Preferences::SetInt("new", count);
        }
        const std::string told = testing::internal::GetCapturedStderr();
        EXPECT_THAT(told, HasSubstr("Cannot save"));
        EXPECT_EQ(std::ranges::count(told, '\n'), 1);
        EXPECT_TRUE(Preferences::Flush());
        Relaunch();
        EXPECT_EQ(Preferences::GetInt("new"), count);
    }
}

TEST(DataFolder, IsCreatedAndRefusesASecondGame) {
    const TempFolder home;
    setenv("HOME", home.path().c_str(), 1);
    // A relative path is not valid in this variable, so the default below HOME must be used.
    setenv("XDG_DATA_HOME", "relative", 1);
    const fs::path path = DataFolder::Default("game");
    EXPECT_EQ(path, home.path() / ".local/share/game");
    {
        const DataFolder first(path);
        EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_all);
        EXPECT_THAT([&] { DataFolder{path}; },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
    }
    EXPECT_NO_THROW(DataFolder{path});
    EXPECT_THROW(DataFolder{"/dev/null"}, std::runtime_error);
}

}  // namespace
}  // namespace engine
