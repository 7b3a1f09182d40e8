#include "app/Options.h"

#include <charconv>
#include <csignal>

#include <CLI/CLI.hpp>
#include <malloc.h>

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace app {
namespace {

constexpr int kShortestSide = 64;
constexpr int kLongestSide = 8192;
/// The sky is painted for screens up to this many times as high as wide.
constexpr int kNarrowestShape = 3;
/// Blocks of at least this size are given back to the system as soon as they are freed.
constexpr int kOwnMappingBytes = 128 << 10;

template <class Number>
std::optional<Number> WholeNumber(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

glm::ivec2 ParseSize(std::string_view text) {
    const auto cross = text.find('x');
    const int width = WholeNumber<int>(text.substr(0, cross)).value_or(0);
    const int height = cross == text.npos ? 0 : WholeNumber<int>(text.substr(cross + 1)).value_or(0);
    if (std::min(width, height) < kShortestSide || std::max(width, height) > kLongestSide ||
        height > width * kNarrowestShape) {
        throw std::runtime_error(fmt::format("--size takes WxH, each from {} to {} and no narrower than 1:{}, not '{}'",
                                             kShortestSide, kLongestSide, kNarrowestShape, text));
    }
    return {width, height};
}

std::uint64_t ParseSeed(std::string_view text) {
    if (const auto seed = WholeNumber<std::uint64_t>(text)) return *seed;
    throw std::runtime_error(fmt::format("--seed takes a whole number from 0 up, not '{}'", text));
}

}  // namespace

std::optional<Options> Options::Parse(Program program, int argumentCount, const char* const* arguments) {
    const bool isGame = program == Program::Game;
    CLI::App parser(isGame ? "Plum Orb Fuse: drop soft orbs, and merge the ones that match."
                           : "Plays Plum Orb Fuse with no display, from a script or from standard input.");
    Options options;
    const auto add = [&](const char* name, const char* value, const char* help,
                         const std::function<void(const std::string&)>& take) {
        parser.add_option_function(name, take, help)->type_name(value);
    };
    add("--data-dir", "DIR",
        isGame ? "Where to save (default: $XDG_DATA_HOME/plum-orb-fuse)"
               : "Where to save (default: a temporary folder)",
        [&](const std::string& text) { options.dataDir = text; });
    add("--settings", "FILE", "A JSON object to lay over the default settings",
        [&](const std::string& text) { options.settings = text; });
    add("--size", "WxH", "The picture's size in pixels, such as 540x960",
        [&](const std::string& text) { options.size = ParseSize(text); });
    add("--seed", "N", "Makes the random numbers repeatable",
        [&](const std::string& text) { options.seed = ParseSeed(text); });
    if (!isGame) add("script", "FILE", "One command a line", [&](const std::string& text) { options.script = text; });
    parser.set_version_flag("--version", fmt::format("Plum Orb Fuse {}", Application::version()));

    try {
        parser.parse(argumentCount, arguments);
    } catch (const CLI::Success& request) {
        parser.exit(request);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw std::runtime_error(fmt::format("{} (see --help)", error.what()));
    }
    return options;
}

int RunProgram(Options::Program program, int argumentCount, const char* const* arguments,
               const std::function<int(const Options&)>& run) {
    // A peer that hangs up, or a limit on the size of files, is a failed write and not the end of the game.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    // A large block goes back to the system when it is freed. Else the allocator keeps raising this bound to the
    // largest block freed, and each thread that drew pictures for the atlas would keep its pictures' memory.
    mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
    try {
        const auto options = Options::Parse(program, argumentCount, arguments);
        return options ? run(*options) : EXIT_SUCCESS;
    } catch (const std::exception& error) {
        Log::TellUser(error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace app
