/*
 * Plays the game at a fixed step, keeps the lines it logs, and turns errors left over at the end
 * into test failures. Begin builds the app both for the first run and for a restart, while the
 * user folder and the collected lines outlive it.
 */
#include "support/Rig.h"

#include <gtest/gtest.h>

#include "engine/system/Log.h"

namespace forecourt {

using namespace std::chrono;

Rig::Rig(std::uint64_t seed) : seed(seed), wallClockAtStart(sys_days(2025y / March / 3) + 12h) { Begin(); }

Rig::~Rig() {
    // The app goes first, so that errors it logs while shutting down are reported too.
    app.reset();
    for (const std::string& error : errors) ADD_FAILURE() << "Logged error: " << error;
}

void Rig::Begin() {
    const auto wallClock = [this] { return WallTime{wallClockAtStart + seconds(static_cast<long>(Time::RealNow()))}; };
    app.emplace(App::Setup{{ShippedDataFolder(), folder.Path()}, seed++, wallClock});
    Log::AddSink([this](Log::Level level, std::string_view line) {
        lines.emplace_back(line);
        if (level == Log::Level::Error) errors.emplace_back(line);
    });
}

void Rig::Frame(App::Draw thisOnce) {
    app->Frame(frameSeconds, thisOnce);
    framePlayed();
}

void Rig::Run(float seconds) {
    for (long frames = std::lround(seconds / frameSeconds); frames > 0; --frames) Frame();
}

bool Rig::RunUntil(const std::function<bool()>& done, float atMostSeconds) {
    // Asks before the first frame and once more after the last; 60 s allow 3600 frames.
    for (long frames = std::lround(atMostSeconds / frameSeconds); !done(); --frames) {
        if (frames <= 0) return false;
        Frame();
    }
    return true;
}

void Rig::Restart() {
    // Must be read before the app is torn down, or the calendar would fall back to the old start.
    wallClockAtStart = Time::Wall().utc;
    app.reset();
    Begin();
}

bool Rig::TakeError(std::string_view text) {
    return std::erase_if(errors, [&](const std::string& error) { return error.find(text) != error.npos; }) > 0;
}

bool Rig::HasLogged(std::string_view text) const {
    return std::ranges::any_of(lines, [&](const std::string& line) { return line.find(text) != line.npos; });
}

}  // namespace forecourt
