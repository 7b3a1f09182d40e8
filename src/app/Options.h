#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>

#include "app/Floor.h"
#include "engine/core/Math.h"

namespace app {

/// What the command line may say.
struct Options {
    enum class Program { Game, Playtest };

    /// Nothing if it only asked for the help or the version, which has then been printed.
    /// Throws `std::runtime_error`, with a line for the user, for a bad option.
    static std::optional<Options> Parse(Program program, int argumentCount, const char* const* arguments);

    std::optional<std::filesystem::path> dataDir;
    std::optional<std::filesystem::path> settings;
    std::optional<glm::ivec2> size;
    std::optional<std::uint64_t> seed;
    /// For `playtest` only.
    std::optional<std::filesystem::path> script;
};

/// The frame of a `main`: gives `run`'s exit code, or prints what went wrong as one line and gives a failing one.
int RunProgram(Options::Program program, int argumentCount, const char* const* arguments,
               const std::function<int(const Options&)>& run);

}  // namespace app
