// The main of every test program. The engine's tables, singletons and stores last as long as the process, and every
// test expects them fresh, so a program that is asked for more than one test runs each in a process of its own, as
// ctest does, and reports them as one run. `--one-process` runs them all in this one, for a debugger.
//
// The run as a whole belongs to this process: which tests, which of them fall to this shard, how many times, when to
// stop, what to print and the report. Each child is told to run one test once and to write that test's report to a
// file of its own, and its verdict is what that report says, held against how the child ended: a child that ends
// without saying which test it ran and how the test ended has failed, whatever its exit status.
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/Loop.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
using WallClock = std::chrono::system_clock;
namespace fs = std::filesystem;

constexpr std::string_view kOneProcess = "--one-process";
constexpr std::string_view kJobs = "--jobs=";
constexpr std::string_view kTimeout = "--timeout=";
/// Given to the process that runs one test of a whole run: it prints that test's own lines and nothing around them.
constexpr std::string_view kPartOfRun = "--part-of-run";
/// What ctest allows one test, in seconds.
constexpr long kDefaultTimeout = 600;
/// The variables of gtest's sharding, which this process reads and its children must not.
constexpr std::string_view kShardVariables[] = {
    "GTEST_TOTAL_SHARDS=", "GTEST_SHARD_INDEX=", "GTEST_SHARD_STATUS_FILE="};

/// What the run cannot do as asked; said in one line, and nothing runs.
struct Refusal : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The signal that asked the run to stop, once one has. The children have process groups of their own, which the
/// terminal does not signal, so this process ends them before it goes.
volatile std::sig_atomic_t stopSignal = 0;

void AskToStop(int signal) {
    stopSignal = signal;
}

void CatchStops() {
    struct sigaction action{};
    action.sa_handler = AskToStop;
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGPIPE}) sigaction(signal, &action, nullptr);
}

[[noreturn]] void StopNow() {
    std::signal(stopSignal, SIG_DFL);
    std::raise(stopSignal);
    std::_Exit(128 + stopSignal);
}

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

/// This process's environment less the shards.
char** ChildEnvironment() {
    static std::vector<char*> kept = [] {
        std::vector<char*> variables;
        for (char** variable = environ; *variable != nullptr; ++variable) {
            const std::string_view text = *variable;
            if (std::ranges::none_of(kShardVariables, [&](std::string_view name) { return text.starts_with(name); })) {
                variables.push_back(*variable);
            }
        }
        variables.push_back(nullptr);
        return variables;
    }();
    return kept.data();
}

/// A program started in a process group of its own, with its output gathered.
struct Child {
    pid_t pid = -1;
    int output = -1;
    Clock::time_point start = Clock::now();
    WallClock::time_point started = WallClock::now();
    std::string text;
};

Child Start(const std::vector<std::string>& arguments) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error(std::strerror(errno));
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Out of the terminal's group, a test that read the terminal would stop; it reads nothing instead.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
    // The group holds the programs that the test starts too, so that a time-out ends them all.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributes, 0);
    std::vector<char*> argv;
    for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    Child child;
    const int failed =
        posix_spawn(&child.pid, "/proc/self/exe", &actions, &attributes, argv.data(), ChildEnvironment());
    posix_spawnattr_destroy(&attributes);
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

/// Ends the child's whole group, and so whatever it started.
int Stop(Child& child) {
    kill(-child.pid, SIGKILL);
    int status = 0;
    while (waitpid(child.pid, &status, 0) < 0 && errno == EINTR) {
    }
    Drain(child);
    close(child.output);
    return status;
}

int Wait(Child& child) {
    for (;;) {
        pollfd watched{.fd = child.output, .events = POLLIN};
        poll(&watched, 1, 100);
        if (stopSignal != 0) {
            Stop(child);
            StopNow();
        }
        Drain(child);
        if (auto status = Ended(child)) return *status;
    }
}

std::string HowItEnded(int status) {
    if (WIFSIGNALED(status)) return std::string("killed by SIG") + sigabbrev_np(WTERMSIG(status));
    return "exit status " + std::to_string(WEXITSTATUS(status));
}

bool Has(const std::string& text, std::string_view line) {
    return text.starts_with(line) || text.find("\n" + std::string(line)) != std::string::npos;
}

std::string Plural(std::size_t count, const char* noun) {
    return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

std::string_view SuiteOf(std::string_view name) {
    return name.substr(0, name.find('.'));
}

std::size_t Suites(const std::vector<std::string>& names) {
    std::size_t suites = 0;
    for (std::size_t i = 0; i < names.size(); ++i) suites += i == 0 || SuiteOf(names[i]) != SuiteOf(names[i - 1]);
    return suites;
}

// --- Reports ---

enum class Form { Xml, Json };

/// What the report of a child says of the test it ran: its name, how it ended and its entry in the report.
struct Statement {
    std::string name;
    bool ran = false;
    bool failed = false;
    bool skipped = false;
    std::string entry;
};

/// What follows `before` in `text`, up to `end`.
std::string After(std::string_view text, std::string_view before, char end) {
    const auto start = text.find(before);
    if (start == std::string_view::npos) return {};
    const auto from = start + before.size();
    return std::string(text.substr(from, text.find(end, from) - from));
}

using Json = nlohmann::ordered_json;

/// The first test of the first suite of a JSON report; nothing if it has none.
const Json* TheOneTest(const Json& report) {
    if (!report.is_object() || !report.contains("testsuites")) return nullptr;
    const Json& suites = report.at("testsuites");
    if (!suites.is_array() || suites.empty() || !suites.front().is_object() || !suites.front().contains("testsuite")) {
        return nullptr;
    }
    const Json& tests = suites.front().at("testsuite");
    return tests.is_array() && !tests.empty() && tests.front().is_object() ? &tests.front() : nullptr;
}

/// The one test of a child's report; nothing if the report is missing or names no test.
std::optional<Statement> Read(const fs::path& file, Form form) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    Statement statement;
    if (form == Form::Xml) {
        const auto start = text.find("\n    <testcase ");
        const auto end = text.find("\n  </testsuite>", start);
        if (start == std::string::npos || end == std::string::npos) return std::nullopt;
        statement.entry = text.substr(start + 1, end - start);
        const std::string_view tag = std::string_view(statement.entry).substr(0, statement.entry.find('>'));
        statement.name = After(tag, " classname=\"", '"') + "." + After(tag, " name=\"", '"');
        statement.ran = After(tag, " status=\"", '"') == "run";
        statement.skipped = After(tag, " result=\"", '"') == "skipped";
        statement.failed = statement.entry.find("<failure ") != std::string::npos;
    } else {
        const Json report = Json::parse(text, nullptr, /*allow_exceptions=*/false);
        const Json* test = TheOneTest(report);
        if (!test) return std::nullopt;
        statement.name = test->value("classname", "") + "." + test->value("name", "");
        statement.ran = test->value("status", "") == "RUN";
        statement.skipped = test->value("result", "") == "SKIPPED";
        statement.failed = test->contains("failures");
        statement.entry = test->dump();
    }
    return statement;
}

std::string XmlAttribute(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
            case '&':
                escaped += "&amp;";
                break;
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            case '"':
                escaped += "&quot;";
                break;
            case '\'':
                escaped += "&apos;";
                break;
            case '\n':
                escaped += "&#x0A;";
                break;
            case '\r':
                escaped += "&#x0D;";
                break;
            case '\t':
                escaped += "&#x09;";
                break;
            default:
                if (static_cast<unsigned char>(c) >= 0x20) escaped += c;
        }
    }
    return escaped;
}

std::string XmlText(std::string_view text) {
    std::string kept = "<![CDATA[";
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (text.substr(i).starts_with("]]>")) {
            kept += "]]>]]&gt;<![CDATA[";
            i += 2;
        } else if (c >= 0x20 || c == '\n' || c == '\r' || c == '\t') {
            kept += text[i];
        }
    }
    return kept + "]]>";
}

std::string Seconds(long milliseconds, Form form) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f%s", static_cast<double>(milliseconds) / 1000, form == Form::Json ? "s" : "");
    return text;
}

/// As gtest writes times: local in XML, universal in JSON.
std::string Timestamp(WallClock::time_point when, Form form) {
    const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(when.time_since_epoch()).count();
    const std::time_t seconds = milliseconds / 1000;
    std::tm parts{};
    if (form == Form::Xml) {
        localtime_r(&seconds, &parts);
    } else {
        gmtime_r(&seconds, &parts);
    }
    char text[40];
    const auto length = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &parts);
    std::snprintf(text + length, sizeof text - length, ".%03d%s", static_cast<int>(milliseconds % 1000),
                  form == Form::Json ? "Z" : "");
    return text;
}

enum class Verdict { Passed, Skipped, Failed };

struct Outcome {
    std::string name;
    Verdict verdict = Verdict::Passed;
    /// Why the test failed, when the child has not said so itself.
    std::string failure;
    std::string output;
    /// The test's entry in the run's report.
    std::string entry;
    WallClock::time_point started;
    long milliseconds = 0;
};

/// The entry of a test whose child has not reported it: a failure with what the child printed, or a skip.
std::string Entry(const Outcome& outcome, Form form, std::string_view message) {
    const std::string_view suite = SuiteOf(outcome.name);
    const std::string_view test = std::string_view(outcome.name).substr(suite.size() + 1);
    const bool skipped = outcome.verdict == Verdict::Skipped;
    const std::string detail = skipped ? std::string(message) : std::string(message) + "\n\n" + outcome.output;
    std::ostringstream out;
    if (form == Form::Xml) {
        out << "    <testcase name=\"" << XmlAttribute(test) << "\" status=\"run\" result=\""
            << (skipped ? "skipped" : "completed") << "\" time=\"" << Seconds(outcome.milliseconds, form)
            << "\" timestamp=\"" << Timestamp(outcome.started, form) << "\" classname=\"" << XmlAttribute(suite)
            << "\">\n      <" << (skipped ? "skipped" : "failure") << " message=\"" << XmlAttribute(message) << '"'
            << (skipped ? "" : " type=\"\"") << '>' << XmlText(detail) << "</" << (skipped ? "skipped" : "failure")
            << ">\n    </testcase>\n";
    } else {
        Json entry{{"name", test},
                   {"status", "RUN"},
                   {"result", skipped ? "SKIPPED" : "COMPLETED"},
                   {"timestamp", Timestamp(outcome.started, form)},
                   {"time", Seconds(outcome.milliseconds, form)},
                   {"classname", suite}};
        if (!skipped) entry["failures"] = Json::array({{{"failure", detail}, {"type", ""}}});
        out << entry.dump();
    }
    return out.str();
}

/// The report of a whole run, the children's own entries grouped in their suites, as gtest writes one.
void WriteReport(const fs::path& file, Form form, const std::vector<Outcome>& outcomes, WallClock::time_point started,
                 long milliseconds) {
    struct Suite {
        std::string_view name;
        std::size_t first, end, failures = 0, skipped = 0;
        long milliseconds = 0;
    };
    std::vector<Suite> suites;
    std::size_t failures = 0;
    for (std::size_t i = 0; i < outcomes.size(); ++i) {
        const auto& outcome = outcomes[i];
        if (suites.empty() || suites.back().name != SuiteOf(outcome.name)) {
            suites.push_back({.name = SuiteOf(outcome.name), .first = i, .end = i});
        }
        auto& suite = suites.back();
        suite.end = i + 1;
        suite.failures += outcome.verdict == Verdict::Failed;
        suite.skipped += outcome.verdict == Verdict::Skipped;
        suite.milliseconds += outcome.milliseconds;
        failures += outcome.verdict == Verdict::Failed;
    }
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (form == Form::Xml) {
        out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<testsuites tests=\"" << outcomes.size() << "\" failures=\""
            << failures << "\" disabled=\"0\" errors=\"0\" time=\"" << Seconds(milliseconds, form) << "\" timestamp=\""
            << Timestamp(started, form) << "\" name=\"AllTests\">\n";
        for (const auto& suite : suites) {
            out << "  <testsuite name=\"" << XmlAttribute(suite.name) << "\" tests=\"" << suite.end - suite.first
                << "\" failures=\"" << suite.failures << "\" disabled=\"0\" skipped=\"" << suite.skipped
                << "\" errors=\"0\" time=\"" << Seconds(suite.milliseconds, form) << "\" timestamp=\""
                << Timestamp(outcomes[suite.first].started, form) << "\">\n";
            for (std::size_t i = suite.first; i < suite.end; ++i) out << outcomes[i].entry;
            out << "  </testsuite>\n";
        }
        out << "</testsuites>\n";
    } else {
        Json report{{"tests", outcomes.size()},
                    {"failures", failures},
                    {"disabled", 0},
                    {"errors", 0},
                    {"timestamp", Timestamp(started, form)},
                    {"time", Seconds(milliseconds, form)},
                    {"name", "AllTests"},
                    {"testsuites", Json::array()}};
        for (const auto& suite : suites) {
            Json tests = Json::array();
            for (std::size_t i = suite.first; i < suite.end; ++i) tests.push_back(Json::parse(outcomes[i].entry));
            report["testsuites"].push_back({{"name", suite.name},
                                            {"tests", suite.end - suite.first},
                                            {"failures", suite.failures},
                                            {"disabled", 0},
                                            {"skipped", suite.skipped},
                                            {"errors", 0},
                                            {"timestamp", Timestamp(outcomes[suite.first].started, form)},
                                            {"time", Seconds(suite.milliseconds, form)},
                                            {"testsuite", std::move(tests)}});
        }
        out << report.dump(2) << '\n';
    }
    out.close();
    if (!out) throw std::runtime_error("could not write the report " + file.string());
}

// --- The run ---

/// A run of the selected tests, each in a process of its own, as gtest's options ask.
struct Plan {
    /// What each child is given, less the test's name and its report.
    std::vector<std::string> arguments;
    std::string filter;
    unsigned jobs = 1;
    std::chrono::seconds timeout{kDefaultTimeout};
    int repeat = 1;
    bool failFast = false;
    bool brief = false;
    bool printTime = true;
    int shards = 1;
    int shard = 0;
    /// The form of the children's reports, and of the run's, if `report` is set.
    Form form = Form::Xml;
    std::optional<fs::path> report;
    /// Where the children write their reports.
    fs::path folder;
};

/// The report that `--gtest_output` asks for, in its form and at the path where gtest would write it.
void AskedReport(Plan& plan, const std::string& option, const std::string& program) {
    if (option.empty()) return;
    const auto colon = option.find(':');
    const std::string form = option.substr(0, colon);
    // gtest has said that it ignores another form.
    if (form != "xml" && form != "json") return;
    plan.form = form == "xml" ? Form::Xml : Form::Json;
    if (colon == std::string::npos) {
        plan.report = fs::absolute("test_detail." + form);
        return;
    }
    fs::path path = fs::absolute(option.substr(colon + 1));
    if (option.ends_with('/')) {
        // A folder: the program's name, with a number if that is taken.
        const std::string name = fs::path(program).filename().string();
        const fs::path folder = path;
        path = folder / (name + "." + form);
        for (int i = 1; fs::exists(path); ++i) path = folder / (name + "_" + std::to_string(i) + "." + form);
    }
    plan.report = path;
}

/// The shard of the run, from gtest's variables, which are checked as gtest checks them.
void AskedShard(Plan& plan) {
    const auto read = [](const char* name) -> int {
        const char* value = std::getenv(name);
        if (value == nullptr) return -1;
        char* end = nullptr;
        errno = 0;
        const long number = std::strtol(value, &end, 10);
        if (*value == '\0' || *end != '\0' || errno != 0 || number < INT32_MIN || number > INT32_MAX) {
            throw Refusal(std::string(name) + "=" + value + " is not a number");
        }
        return static_cast<int>(number);
    };
    const int total = read("GTEST_TOTAL_SHARDS");
    const int index = read("GTEST_SHARD_INDEX");
    if (total == -1 && index == -1) return;
    if (total == -1 || index == -1 || index < 0 || index >= total) {
        throw Refusal("GTEST_SHARD_INDEX=" + std::to_string(index) + " and GTEST_TOTAL_SHARDS=" +
                      std::to_string(total) + " need 0 <= GTEST_SHARD_INDEX < GTEST_TOTAL_SHARDS");
    }
    plan.shards = total;
    plan.shard = index;
}

/// The tests that `arguments` select, as the program lists them.
std::vector<std::string> Selected(std::vector<std::string> arguments) {
    arguments.emplace_back("--gtest_list_tests");
    arguments.emplace_back("--gtest_output=");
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

/// The judgement of a child that has ended: what its report says, if it names the test and the child ended as a
/// child that wrote such a report ends.
Outcome Judge(const std::string& name, Child& child, int status, bool timedOut, const Plan& plan,
              const fs::path& report) {
    Outcome outcome{.name = name, .output = std::move(child.text), .started = child.started};
    outcome.milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - child.start).count();
    const auto statement = timedOut ? std::nullopt : Read(report, plan.form);
    const bool said = statement && statement->ran && statement->name == name;
    const bool clean = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (timedOut) {
        outcome.failure = "timed out after " + std::to_string(plan.timeout.count()) + " s";
    } else if (said && statement->failed) {
        outcome.verdict = Verdict::Failed;
    } else if (said && clean) {
        outcome.verdict = statement->skipped ? Verdict::Skipped : Verdict::Passed;
    } else if (said) {
        outcome.failure =
            HowItEnded(status) + (statement->skipped ? " after the test was skipped" : " after the test passed");
    } else if (statement) {
        outcome.failure = HowItEnded(status) + " without running the test";
    } else {
        outcome.failure = HowItEnded(status) + (WIFSIGNALED(status) ? "" : " before the test's end");
    }
    if (!outcome.failure.empty()) {
        outcome.verdict = Verdict::Failed;
        outcome.entry = Entry(outcome, plan.form, outcome.failure);
    } else {
        outcome.entry = statement->entry;
    }
    return outcome;
}

/// A test that fail-fast keeps from running, as gtest reports it.
Outcome NotRun(const std::string& name, const Plan& plan) {
    Outcome outcome{.name = name, .verdict = Verdict::Skipped, .started = WallClock::now()};
    outcome.output = "[ RUN      ] " + name + "\n[  SKIPPED ] " + name + " (0 ms)\n";
    outcome.entry = Entry(outcome, plan.form, "not run: an earlier test failed");
    return outcome;
}

void Print(const Outcome& outcome, const Plan& plan) {
    if (plan.brief && outcome.verdict != Verdict::Failed) return;
    std::fwrite(outcome.output.data(), 1, outcome.output.size(), stdout);
    if (!outcome.output.empty() && !outcome.output.ends_with('\n')) std::fputc('\n', stdout);
    // A test that dies, or fails after its last check, has not said so itself.
    if (!outcome.failure.empty() && !Has(outcome.output, "[  FAILED  ] " + outcome.name)) {
        std::printf("[  FAILED  ] %s (%s, %ld ms)\n", outcome.name.c_str(), outcome.failure.c_str(),
                    outcome.milliseconds);
    }
    std::fflush(stdout);
}

void ListUnder(const char* verdict, const std::vector<const Outcome*>& outcomes) {
    if (outcomes.empty()) return;
    std::printf("[  %s ] %s, listed below:\n", verdict, Plural(outcomes.size(), "test").c_str());
    for (const auto* outcome : outcomes) std::printf("[  %s ] %s\n", verdict, outcome->name.c_str());
}

/// Runs every test once, `plan.jobs` at a time; whether all passed.
bool RunOnce(const std::vector<std::string>& names, const Plan& plan) {
    const std::size_t suites = Suites(names);
    if (!plan.brief) {
        if (plan.filter != "*") std::printf("Note: Google Test filter = %s\n", plan.filter.c_str());
        if (plan.shards > 1) std::printf("Note: This is test shard %d of %d.\n", plan.shard + 1, plan.shards);
        std::printf("[==========] Running %s from %s, each in a process of its own.\n",
                    Plural(names.size(), "test").c_str(), Plural(suites, "test suite").c_str());
    }
    std::fflush(stdout);

    const auto start = Clock::now();
    const auto started = WallClock::now();
    const auto reportOf = [&](std::size_t index) {
        return plan.folder / (std::to_string(index) + (plan.form == Form::Xml ? ".xml" : ".json"));
    };
    std::vector<std::optional<Outcome>> outcomes(names.size());
    std::deque<std::pair<std::size_t, Child>> running;
    std::size_t next = 0;
    std::size_t printed = 0;
    bool stopping = false;
    while (printed < names.size()) {
        while (!stopping && next < names.size() && running.size() < plan.jobs) {
            // A report left by an earlier round must not speak for this one.
            fs::remove(reportOf(next));
            auto call = plan.arguments;
            call.push_back("--gtest_filter=" + names[next]);
            call.push_back(std::string("--gtest_output=") + (plan.form == Form::Xml ? "xml:" : "json:") +
                           reportOf(next).string());
            running.emplace_back(next, Start(call));
            ++next;
        }
        std::vector<pollfd> watched;
        for (auto& [index, child] : running) watched.push_back({.fd = child.output, .events = POLLIN});
        poll(watched.data(), watched.size(), 100);
        if (stopSignal != 0) {
            for (auto& [index, child] : running) Stop(child);
            fs::remove_all(plan.folder);
            StopNow();
        }
        for (auto it = running.begin(); it != running.end();) {
            auto& [index, child] = *it;
            Drain(child);
            const bool late = Clock::now() - child.start > plan.timeout;
            const auto status = late ? std::optional(Stop(child)) : Ended(child);
            if (!status) {
                ++it;
                continue;
            }
            outcomes[index] = Judge(names[index], child, *status, late, plan, reportOf(index));
            it = running.erase(it);
        }
        for (; printed < names.size() && outcomes[printed]; ++printed) {
            Print(*outcomes[printed], plan);
            // What gtest would not have run after this failure is ended, or forgotten, and reported as skipped.
            if (plan.failFast && !stopping && outcomes[printed]->verdict == Verdict::Failed) {
                stopping = true;
                for (auto& [index, child] : running) Stop(child);
                running.clear();
                for (std::size_t i = printed + 1; i < names.size(); ++i) outcomes[i] = NotRun(names[i], plan);
            }
        }
    }

    std::vector<Outcome> ended;
    std::vector<const Outcome*> skipped;
    std::vector<const Outcome*> failed;
    for (auto& outcome : outcomes) ended.push_back(std::move(*outcome));
    for (const auto& outcome : ended) {
        if (outcome.verdict == Verdict::Skipped) skipped.push_back(&outcome);
        if (outcome.verdict == Verdict::Failed) failed.push_back(&outcome);
    }
    const auto total = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
    std::printf("[==========] %s from %s ran.", Plural(names.size(), "test").c_str(),
                Plural(suites, "test suite").c_str());
    if (plan.printTime) std::printf(" (%ld ms total)", static_cast<long>(total));
    std::printf("\n[  PASSED  ] %s.\n", Plural(names.size() - skipped.size() - failed.size(), "test").c_str());
    if (plan.brief) {
        if (!skipped.empty()) std::printf("[  SKIPPED ] %s.\n", Plural(skipped.size(), "test").c_str());
    } else {
        ListUnder("SKIPPED", skipped);
        ListUnder("FAILED ", failed);
        if (!failed.empty()) std::printf("\n%2zu FAILED %s\n", failed.size(), failed.size() == 1 ? "TEST" : "TESTS");
    }
    std::fflush(stdout);
    if (plan.report) WriteReport(*plan.report, plan.form, ended, started, static_cast<long>(total));
    return failed.empty();
}

int RunEachAlone(const std::vector<std::string>& selected, Plan& plan) {
    // As gtest shares the tests out: the n-th selected test falls to shard n modulo their count.
    std::vector<std::string> names;
    for (std::size_t i = 0; i < selected.size(); ++i) {
        if (static_cast<int>(i % static_cast<std::size_t>(plan.shards)) == plan.shard) names.push_back(selected[i]);
    }
    if (const char* status = std::getenv("GTEST_SHARD_STATUS_FILE")) std::ofstream{status};

    std::string folder = (fs::temp_directory_path() / "test-reports-XXXXXX").string();
    if (mkdtemp(folder.data()) == nullptr) throw std::runtime_error(std::strerror(errno));
    plan.folder = folder;
    CatchStops();
    bool passed = true;
    for (int iteration = 0; plan.repeat < 0 || iteration != plan.repeat; ++iteration) {
        if (plan.repeat != 1 && !plan.brief)
            std::printf("\nRepeating all tests (iteration %d) . . .\n\n", iteration + 1);
        passed = RunOnce(names, plan) && passed;
    }
    fs::remove_all(plan.folder);
    return passed ? 0 : 1;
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
    Plan plan{.arguments = {argv[0]}, .jobs = std::max(1u, std::thread::hardware_concurrency())};
    bool oneProcess = false;
    bool partOfRun = false;
    std::vector<char*> kept{argv[0]};
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == kOneProcess) {
            oneProcess = true;
        } else if (argument == kPartOfRun) {
            partOfRun = true;
        } else if (argument.starts_with(kJobs)) {
            plan.jobs = std::max(1, std::atoi(argv[i] + kJobs.size()));
        } else if (argument.starts_with(kTimeout)) {
            plan.timeout = std::chrono::seconds(std::max(1, std::atoi(argv[i] + kTimeout.size())));
        } else {
            plan.arguments.emplace_back(argument);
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
    const bool inDeathTest = !GTEST_FLAG_GET(internal_run_death_test).empty();
    if (oneProcess || partOfRun || inDeathTest || GTEST_FLAG_GET(list_tests) || AsksForHelp(plan.arguments)) {
        return RUN_ALL_TESTS();
    }
    // One test, once, is how ctest calls: no need of another process, and gtest reads all its options itself.
    plan.filter = GTEST_FLAG_GET(filter);
    plan.repeat = GTEST_FLAG_GET(repeat);
    const bool oneName = plan.filter.find_first_of("*?:-") == std::string::npos;
    if (oneName && plan.repeat == 1) return RUN_ALL_TESTS();
    try {
        const auto selected = Selected(plan.arguments);
        if (selected.size() <= 1 && plan.repeat == 1) return RUN_ALL_TESTS();

        // The options of the whole run are this process's; gtest's variables and flag files reach the children as
        // well, so each child is told outright to run its test once, as it is, and to report it where it is told.
        if (GTEST_FLAG_GET(shuffle)) {
            throw Refusal(
                "--gtest_shuffle: each test runs in a process of its own, where the order of the others "
                "cannot reach it; --one-process shuffles them");
        }
        AskedReport(plan, GTEST_FLAG_GET(output), argv[0]);
        AskedShard(plan);
        plan.failFast = GTEST_FLAG_GET(fail_fast);
        plan.brief = GTEST_FLAG_GET(brief);
        plan.printTime = GTEST_FLAG_GET(print_time);
        for (const char* option : {"--part-of-run", "--gtest_repeat=1", "--gtest_fail_fast=0", "--gtest_shuffle=0"}) {
            plan.arguments.emplace_back(option);
        }
        plan.arguments.push_back(std::string("--gtest_brief=") + (plan.brief ? "1" : "0"));
        return RunEachAlone(selected, plan);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", argv[0], error.what());
        return 1;
    }
}
