/*
 * Adds a sink that labels each line by its level, shortens it and appends it to the log file.
 */
#include "engine/system/LogFile.h"

#include <cstdio>

#include "engine/system/Files.h"
#include "engine/system/Log.h"
#include "engine/system/Program.h"

namespace forecourt {

void KeepLogFile() {
    // The path is worked out once, when the sink is made. Each call adds a further sink, so a
    // second call in one run would double every line.
    Log::AddSink([file = files::UserPath("forecourt.log")](Log::Level level, std::string_view text) {
        constexpr std::size_t longestLine = 4000;
        const char* label = level == Log::Level::Error ? "error: " : level == Log::Level::Warning ? "warning: " : "";
        const std::string line = fmt::format("{}{}", label, text.substr(0, longestLine));
        if (level != Log::Level::Info) std::fprintf(stderr, "forecourt: %s\n", line.c_str());
        // There is nowhere left to report that the log cannot be written.
        std::ignore = files::AppendLine(file, line);
    });
    // Has to follow `AddSink`, or the file would miss its opening line.
    Log::Info("Forecourt {} starts", ProgramVersion());
}

}  // namespace forecourt
