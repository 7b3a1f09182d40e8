/*
 * Keeps the log and the caught errors in one process-wide state. `Log::Write` formats a line, then
 * passes it to the logger and the sinks under one lock. `Errors::Report` logs through it and also
 * keeps the text.
 */
#include "engine/core/Log.h"

#include <atomic>
#include <cstdio>
#include <map>
#include <mutex>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include "engine/core/Lasting.h"

namespace engine {
namespace {

// Bounds the memory that an error raised in every frame can take; later ones are still logged.
constexpr std::size_t kMostErrorsKept = 4096;

struct LogState {
    LogState() { logger.set_pattern("%H:%M:%S.%e %L %v"); }

    std::atomic<bool> enabled = false;
    std::mutex mutex;
    // An `_st` sink does no locking of its own, so it relies on `mutex`.
    spdlog::logger logger{"game", std::make_shared<spdlog::sinks::stderr_sink_st>()};
    std::map<int, Log::Sink> sinks;
    int lastSinkId = 0;
    std::vector<std::string> errors;
};

spdlog::level::level_enum LibraryLevel(LogLevel level) {
    if (level == LogLevel::Info) return spdlog::level::info;
    return level == LogLevel::Warning ? spdlog::level::warn : spdlog::level::err;
}

std::string Describe(const std::exception_ptr& error) {
    try {
        // Rethrowing is how the type and text of a held exception are reached.
        std::rethrow_exception(error);
    } catch (const std::exception& known) {
        return known.what();
    } catch (...) {
        return "unknown error";
    }
}

}  // namespace

void Log::TellUser(std::string_view line) {
    std::fputs(fmt::format("plum-orb-fuse: {}\n", line).c_str(), stderr);
}

bool Log::enabled() {
    return Lasting<LogState>().enabled;
}

void Log::SetEnabled(bool enabled) {
    Lasting<LogState>().enabled = enabled;
}

int Log::AddSink(Sink sink) {
    auto& log = Lasting<LogState>();
    const std::scoped_lock lock(log.mutex);
    // Ids count up from 1 and are not used again, so removing an old id cannot hit a newer sink.
    log.sinks.emplace(++log.lastSinkId, std::move(sink));
    return log.lastSinkId;
}

void Log::RemoveSink(int id) {
    auto& log = Lasting<LogState>();
    const std::scoped_lock lock(log.mutex);
    log.sinks.erase(id);
}

void Log::Write(LogLevel level, fmt::string_view format, fmt::format_args args) {
    auto& log = Lasting<LogState>();
    // While the log is off, nothing is formatted and the sinks get nothing either.
    if (!log.enabled) return;
    const std::string line = fmt::vformat(format, args);
    const std::scoped_lock lock(log.mutex);
    log.logger.log(LibraryLevel(level), spdlog::string_view_t(line));
    // The mutex is still held and is not recursive, so a sink that logs would lock it a second
    // time.
    for (const auto& [id, sink] : log.sinks) sink(level, line);
}

void Errors::Report(const std::exception_ptr& error) {
    std::string text = Describe(error);
    Log::Error("{}", text);
    auto& errors = Lasting<LogState>().errors;
    if (errors.size() < kMostErrorsKept) errors.push_back(std::move(text));
}

const std::vector<std::string>& Errors::caught() {
    return Lasting<LogState>().errors;
}

}  // namespace engine
