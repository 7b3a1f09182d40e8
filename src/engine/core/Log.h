#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

namespace engine {

enum class LogLevel { Info, Warning, Error };

/// The program's log, on standard error. It is off until switched on. Any thread may write to it.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, format, fmt::make_format_args(args...));
    }

    /// One line for the user on standard error, whether or not the log is on.
    static void TellUser(std::string_view line);

    static bool enabled();
    static void SetEnabled(bool enabled);

    /// Hands every line to `sink` too, on the thread that wrote it. A sink must not log.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);

private:
    static void Write(LogLevel level, fmt::string_view format, fmt::format_args args);
};

/// The errors that callbacks and tasks have raised and nobody handled. They are kept whether or not the log is on.
class Errors {
public:
    static void Report(const std::exception_ptr& error);
    /// Oldest first. Only the first few thousand are kept.
    static const std::vector<std::string>& caught();

    /// Runs `action`; an error in it is reported and goes no further.
    template <class Action>
    static void Guard(Action&& action) {
        try {
            action();
        } catch (...) {
            Report(std::current_exception());
        }
    }
};

}  // namespace engine
