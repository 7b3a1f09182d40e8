// Tests that pass, fail and misbehave on purpose, for runner.py to judge the verdicts of the main that every test
// program shares. Their failures are the point: no ctest entry runs them one by one, and the programs that are run
// whole are those named `*_tests`.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include <gtest/gtest.h>
#include <spawn.h>

extern char** environ;

namespace {

TEST(Probe, Passes) {
    // Lasts as long as the process, as the engine's singletons do, and the test expects it fresh.
    static int runs = 0;
    EXPECT_EQ(++runs, 1) << "ran before in this process";
    std::puts("a line that the passing test logs");
}

TEST(Probe, Fails) {
    EXPECT_EQ(1 + 1, 3) << "the failing test's message";
}

TEST(Probe, Crashes) {
    std::puts("about to crash");
    std::fflush(stdout);
    std::abort();
}

TEST(Probe, ExitsAfterItsChecks) {
    EXPECT_TRUE(true);
    std::exit(0);
}

TEST(Probe, PassesButEndsBadly) {
    // As a leak that the sanitizer finds at the exit, after the report is written.
    std::atexit([] { std::_Exit(3); });
}

TEST(Probe, Skips) {
    GTEST_SKIP() << "nothing to do here";
}

TEST(Stuck, Hangs) {
    // Starts a program, as the tests that play the game do, which must end with the test.
    char program[] = "sleep";
    char seconds[] = "3600";
    char* arguments[] = {program, seconds, nullptr};
    pid_t helper = 0;
    ASSERT_EQ(posix_spawnp(&helper, program, nullptr, nullptr, arguments, environ), 0);
    std::printf("started helper %d\n", static_cast<int>(helper));
    std::fflush(stdout);
    std::this_thread::sleep_for(std::chrono::hours(1));
}

}  // namespace
