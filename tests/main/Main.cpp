// The main of every test program. The engine's tables, singletons and stores last as long as the process, and every
// test expects them fresh, so a program that is asked for more than one test runs each in a process of its own, as
// ctest does, and reports them as one run. `--one-process` runs them all in this one, for a debugger.
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <deque>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/Loop.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::string_view kOneProcess = "--one-process";
constexpr std::string_view kJobs = "--jobs=";
/// Given to the process that runs one test of a whole run: it prints that test's own lines and nothing around them.
constexpr std::string_view kPartOfRun = "--part-of-run";
constexpr std::string_view kFilter = "--gtest_filter=";
/// What ctest allows one test.
constexpr auto kTimeout = std::chrono::minutes(10);

/// Prints only what gtest prints for the test itself, so that the whole run reads as one program's output.
class TestLinesOnly : public testing::EmptyTestEventListener {
public:
    explicit TestLinesOnly(testing::TestEventListener* printer) : printer_(printer) {}
    void OnTestStart(const testing::TestInfo& info) override { printer_->OnTestStart(info); }
    void OnTestPartResult(const testing::TestPartResult& result) override { printer_->OnTestPartResult(result); }
    void OnTestEnd(const testing::TestInfo& info) override { printer_->OnTestEnd(info); }

private:
    std::unique_ptr<testing::TestEventListener> printer_;
};

/// Ends the world that a test has built, its objects, tasks and tweens, with the test: what they captured of the test
/// is gone, and the next test of the process starts on an empty world.
class EndTheWorld : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo& /*info*/) override { engine::Loop::Shutdown(); }
};

/// A program started with its output gathered.
struct Child {
    pid_t pid = -1;
    int output = -1;
    Clock::time_point start = Clock::now();
    std::string text;
};

Child Start(const std::vector<std::string>& arguments) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error(std::strerror(errno));
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
    std::vector<char*> argv;
    for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    Child child;
    const int failed = posix_spawn(&child.pid, "/proc/self/exe", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
    if (failed != 0) {
        close(ends[0]);
        throw std::runtime_error(std::strerror(failed));
    }
    fcntl(ends[0], F_SETFL, O_NONBLOCK);
    child.output = ends[0];
    return child;
}

/// Reads what the child has written so far; false once its end of the pipe is closed.
bool Drain(Child& child) {
    char buffer[65536];
    for (;;) {
        const ssize_t read = ::read(child.output, buffer, sizeof buffer);
        if (read > 0) {
            child.text.append(buffer, static_cast<std::size_t>(read));
        } else {
            return read < 0 && (errno == EAGAIN || errno == EINTR);
        }
    }
}

/// The child's wait status once it has ended, or nothing while it runs. A grandchild may keep the pipe open, so
/// the end is told by the child's exit, not by the pipe.
std::optional<int> Ended(Child& child) {
    int status = 0;
    if (waitpid(child.pid, &status, WNOHANG) != child.pid) return std::nullopt;
    Drain(child);
    close(child.output);
    return status;
}

int Wait(Child& child) {
    for (;;) {
        pollfd watched{.fd = child.output, .events = POLLIN};
        poll(&watched, 1, 100);
        Drain(child);
        if (auto status = Ended(child)) return *status;
    }
}

bool Has(const std::string& text, std::string_view line) {
    return text.starts_with(line) || text.find("\n" + std::string(line)) != std::string::npos;
}

struct Outcome {
    std::string name;
    std::string output;
    bool done = false;
    bool skipped = false;
    /// Empty when the test passed.
    std::string failure;
    long milliseconds = 0;
};

void Judge(Outcome& outcome, Child& child, int status, bool timedOut) {
    outcome.done = true;
    outcome.output = std::move(child.text);
    outcome.milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - child.start).count();
    if (timedOut) {
        outcome.failure = "timed out";
    } else if (WIFSIGNALED(status)) {
        outcome.failure = std::string("killed by SIG") + sigabbrev_np(WTERMSIG(status));
    } else if (WEXITSTATUS(status) != 0) {
        outcome.failure = "exit status " + std::to_string(WEXITSTATUS(status));
    }
    outcome.skipped = outcome.failure.empty() && Has(outcome.output, "[  SKIPPED ] ");
}

void Print(const Outcome& outcome) {
    std::fwrite(outcome.output.data(), 1, outcome.output.size(), stdout);
    if (!outcome.output.empty() && !outcome.output.ends_with('\n')) std::fputc('\n', stdout);
    // A test that dies, or fails after its last check, has not said so itself.
    if (!outcome.failure.empty() && !Has(outcome.output, "[  FAILED  ] " + outcome.name)) {
        std::printf("[  FAILED  ] %s (%s, %ld ms)\n", outcome.name.c_str(), outcome.failure.c_str(),
                    outcome.milliseconds);
    }
    std::fflush(stdout);
}

std::string Plural(std::size_t count, const char* noun) {
    return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

void ListUnder(const char* verdict, const std::vector<const Outcome*>& outcomes) {
    if (outcomes.empty()) return;
    std::printf("[  %s ] %s, listed below:\n", verdict, Plural(outcomes.size(), "test").c_str());
    for (const auto* outcome : outcomes) std::printf("[  %s ] %s\n", verdict, outcome->name.c_str());
}

/// The tests that `arguments` select, as the program lists them.
std::vector<std::string> Selected(std::vector<std::string> arguments) {
    arguments.emplace_back("--gtest_list_tests");
    Child lister = Start(arguments);
    const int status = Wait(lister);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fputs(lister.text.c_str(), stderr);
        throw std::runtime_error("the program could not list its tests");
    }
    const bool withDisabled = GTEST_FLAG_GET(also_run_disabled_tests);
    std::vector<std::string> names;
    std::istringstream lines(lister.text);
    std::string suite;
    for (std::string line; std::getline(lines, line);) {
        const bool isTest = line.starts_with("  ");
        const auto first = line.find_first_not_of(' ');
        if (first == std::string::npos) continue;
        const auto word = line.substr(first, line.find(' ', first) - first);
        if (!isTest) {
            suite = word;
        } else if (withDisabled || (!suite.starts_with("DISABLED_") && !word.starts_with("DISABLED_"))) {
            names.push_back(suite + word);
        }
    }
    return names;
}

int RunEachAlone(const std::vector<std::string>& names, const std::vector<std::string>& arguments, unsigned jobs) {
    std::vector<std::string> passed;
    for (const auto& argument : arguments) {
        if (!argument.starts_with(kFilter)) passed.push_back(argument);
    }
    passed.emplace_back(kPartOfRun);
    std::size_t suites = 0;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const auto suite = names[i].substr(0, names[i].rfind('.'));
        if (i == 0 || !names[i - 1].starts_with(suite + ".")) ++suites;
    }
    std::printf("[==========] Running %s from %s, each in a process of its own.\n",
                Plural(names.size(), "test").c_str(), Plural(suites, "test suite").c_str());
    std::fflush(stdout);

    const auto start = Clock::now();
    std::vector<Outcome> outcomes(names.size());
    std::deque<std::pair<std::size_t, Child>> running;
    std::size_t next = 0;
    std::size_t printed = 0;
    while (printed < names.size()) {
        while (next < names.size() && running.size() < jobs) {
            outcomes[next].name = names[next];
            auto call = passed;
            call.push_back(std::string(kFilter) + names[next]);
            running.emplace_back(next++, Start(call));
        }
        std::vector<pollfd> watched;
        for (auto& [index, child] : running) watched.push_back({.fd = child.output, .events = POLLIN});
        poll(watched.data(), watched.size(), 100);
        for (auto it = running.begin(); it != running.end();) {
            auto& [index, child] = *it;
            Drain(child);
            const bool late = Clock::now() - child.start > kTimeout;
            if (late) kill(child.pid, SIGKILL);
            auto status = late ? std::optional(Wait(child)) : Ended(child);
            if (!status) {
                ++it;
                continue;
            }
            Judge(outcomes[index], child, *status, late);
            it = running.erase(it);
        }
        for (; printed < names.size() && outcomes[printed].done; ++printed) Print(outcomes[printed]);
    }

    std::vector<const Outcome*> skipped;
    std::vector<const Outcome*> failed;
    for (const auto& outcome : outcomes) {
        if (outcome.skipped) skipped.push_back(&outcome);
        if (!outcome.failure.empty()) failed.push_back(&outcome);
    }
    const auto total = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
    std::printf("[==========] %s from %s ran. (%ld ms total)\n", Plural(names.size(), "test").c_str(),
                Plural(suites, "test suite").c_str(), static_cast<long>(total));
    std::printf("[  PASSED  ] %s.\n", Plural(names.size() - skipped.size() - failed.size(), "test").c_str());
    ListUnder("SKIPPED", skipped);
    ListUnder("FAILED ", failed);
    if (!failed.empty()) std::printf("\n%2zu FAILED %s\n", failed.size(), failed.size() == 1 ? "TEST" : "TESTS");
    std::fflush(stdout);
    return failed.empty() ? 0 : 1;
}

bool AsksForHelp(const std::vector<std::string>& arguments) {
    return std::ranges::any_of(arguments, [](const std::string& argument) {
        return argument == "-h" || argument == "-?" || argument == "/?" || argument == "--help" ||
               argument.starts_with("--gtest_help");
    });
}

}  // namespace

int main(int argc, char** argv) {
    // What the children are given: the options as typed, less those that only this process reads.
    std::vector<std::string> arguments{argv[0]};
    bool oneProcess = false;
    bool partOfRun = false;
    unsigned jobs = std::max(1u, std::thread::hardware_concurrency());
    std::vector<char*> kept{argv[0]};
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == kOneProcess) {
            oneProcess = true;
        } else if (argument == kPartOfRun) {
            partOfRun = true;
        } else if (argument.starts_with(kJobs)) {
            jobs = std::max(1, std::atoi(argv[i] + kJobs.size()));
        } else {
            arguments.emplace_back(argument);
            kept.push_back(argv[i]);
        }
    }
    int keptCount = static_cast<int>(kept.size());
    kept.push_back(nullptr);
    testing::InitGoogleMock(&keptCount, kept.data());
    // Threads that earlier tests leave, such as the drawing driver's, may hold a lock at the fork of a death test.
    if (oneProcess) GTEST_FLAG_SET(death_test_style, "threadsafe");

    testing::UnitTest::GetInstance()->listeners().Append(new EndTheWorld);
    if (partOfRun) {
        auto& listeners = testing::UnitTest::GetInstance()->listeners();
        listeners.Append(new TestLinesOnly(listeners.Release(listeners.default_result_printer())));
    }
    // One name alone is how ctest and gtest's own death tests call: no need of another process.
    const std::string filter = GTEST_FLAG_GET(filter);
    const bool oneName = filter.find_first_of("*?:-") == std::string::npos;
    if (oneProcess || partOfRun || oneName || GTEST_FLAG_GET(list_tests) || AsksForHelp(arguments)) {
        return RUN_ALL_TESTS();
    }
    const auto names = Selected(arguments);
    if (names.size() <= 1) return RUN_ALL_TESTS();
    return RunEachAlone(names, arguments, jobs);
}
