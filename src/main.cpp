/*
 * Starts the game, runs it frame by frame until it quits, and reports a failed start on the error
 * stream with a failing exit code. Play holds the window, app, sound and input as locals, so they
 * last through the loop and are destroyed in reverse order of their making.
 */
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <random>
#include <utility>

#include <fmt/core.h>

#include "content/scenes/Game.h"
#include "engine/App.h"
#include "engine/audio/Loudspeaker.h"
#include "engine/canvas/text/Fonts.h"
#include "engine/input/SdlDevices.h"
#include "engine/render/Renderer.h"
#include "engine/system/DesktopHost.h"
#include "engine/system/LogFile.h"
#include "engine/system/StartupError.h"
#include "engine/system/Window.h"

namespace forecourt {
namespace {

WallTime ReadWallClock() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The time itself stays in UTC; the local zone travels beside it as an offset, 3,600 for one
    // hour east.
    return {std::chrono::sys_seconds(std::chrono::seconds(now)), std::chrono::seconds(local.tm_gmtoff)};
}

void Play() {
    Window window({.title = "Forecourt"});
    App app({{ShippedDataFolder(), SystemUserFolder()}, std::random_device()(), ReadWallClock});
    KeepLogFile();
    Install<Host>(std::make_unique<DesktopHost>());
    Install(std::make_unique<Fonts>());
    Renderer::Start(window);
    const Loudspeaker loudspeaker;
    SdlDevices devices;
    StartGame();

    using Clock = std::chrono::steady_clock;
    for (Clock::time_point last = Clock::now(); !App::IsQuitting();) {
        devices.Poll();
        const Clock::time_point now = Clock::now();
        // The exchange returns the previous frame's time and stores this one's, so no time is lost
        // between frames.
        app.Frame(std::chrono::duration<float>(now - std::exchange(last, now)).count());
    }
}

}  // namespace
}  // namespace forecourt

int main() {
    try {
        forecourt::Play();
        return EXIT_SUCCESS;
    } catch (const forecourt::StartupError& error) {
        fmt::print(stderr, "Forecourt cannot start. {}\n", error.what());
        return EXIT_FAILURE;
    }
}
