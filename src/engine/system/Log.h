#pragma once

#include <functional>
#include <string_view>

#include <fmt/core.h>

namespace forecourt {

/// The run's log. An error is a fault of the game or its files: any one fails a playthrough. Main thread only.
class Log {
public:
    enum class Level { Info, Warning, Error };
    using Sink = std::function<void(Level, std::string_view)>;

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Info, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Warning, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Error, format, fmt::make_format_args(args...));
    }
    /// For a programming mistake that the game cannot go on from.
    template <class... Args>
    [[noreturn]] static void Fatal(fmt::format_string<Args...> format, Args&&... args) {
        Abort(format, fmt::make_format_args(args...));
    }

    /// Drops whatever is less grave than `least`. Errors always pass.
    static void SetFilter(Level least);
    static Level Filter();
    /// Sends every line that passes the filter to `sink` too, for the rest of the run.
    static void AddSink(Sink sink);

private:
    static void Write(Level level, fmt::string_view format, fmt::format_args args);
    [[noreturn]] static void Abort(fmt::string_view format, fmt::format_args args);
};

}  // namespace forecourt
