/*
 * Filters, formats and hands out the log's lines. The filter and the sinks live in a `PerRun`
 * state, so both are back at their defaults after `EndRun`.
 */
#include "engine/system/Log.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/system/PerRun.h"

namespace forecourt {
namespace {

struct LogState {
    Log::Level least = Log::Level::Info;
    std::vector<Log::Sink> sinks;
};

}  // namespace

void Log::SetFilter(Level least) { PerRun<LogState>().least = least; }

Log::Level Log::Filter() { return PerRun<LogState>().least; }

void Log::AddSink(Sink sink) { PerRun<LogState>().sinks.push_back(std::move(sink)); }

void Log::Write(Level level, fmt::string_view format, fmt::format_args args) {
    const LogState& state = PerRun<LogState>();
    // Comes before the formatting, so a dropped line costs none.
    if (level < state.least) return;
    const std::string line = fmt::vformat(format, args);
    // Sinks run in the order they were added and see a view of a local string: one that keeps the
    // text must copy it. A sink must not add another here, as that could move the vector under the
    // loop.
    for (const Sink& sink : state.sinks) sink(level, line);
}

void Log::Abort(fmt::string_view format, fmt::format_args args) {
    Write(Level::Error, format, args);
    // Printed directly as well, since there may be no sink, or a filter of sinks that shows
    // nothing on the terminal.
    fmt::print(stderr, "forecourt: {}\n", fmt::vformat(format, args));
    std::abort();
}

}  // namespace forecourt
