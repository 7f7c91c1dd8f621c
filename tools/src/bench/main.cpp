// Prints one "name value" line for each figure of docs/performance.md.

#include <chrono>
#include <cstdlib>
#include <numeric>

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include "content/places/TownPlan.h"
#include "engine/navigation/NavSurface.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/system/Window.h"
#include "game/core/KellScenes.h"
#include "support/Robot.h"

namespace forecourt {
namespace {

class Stopwatch {
public:
    /// Milliseconds since it was made or last read.
    double Lap() {
        const auto now = std::chrono::steady_clock::now();
        return std::chrono::duration<double, std::milli>(now - std::exchange(last, now)).count();
    }

private:
    std::chrono::steady_clock::time_point last = std::chrono::steady_clock::now();
};

void Print(std::string_view name, double value) {
    fmt::print("{} {:.{}f}\n", name, value, value < 100 ? 2 : 0);
    std::fflush(stdout);
}

double Percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1))];
}

SavedGame MarketDay(int quality) {
    return SavedGame()
        .Day(2)
        .Clock(10)
        .At(plan::origin + plan::dealership.ToTown({-20, 0, 1}))
        .File("Data/Settings.json", fmt::format(R"({{"qualityIndex":{}}})", quality))
        .File("remote-config.json", R"({"gameplay_timer_ad":0})");
}

/// Round the dealership and through its office, down the High Street, over the square, and past the market to the
/// street sellers.
void PlayRoute(Robot& player) {
    const Vec3 stops[] = {{},
                          plan::dealership.ToTown({10, 0, 1}),
                          {100, 0, 37},
                          {125, 0, 60},
                          {plan::eastRoad - 5.5f, 0, 100},
                          plan::carMarket.ToTown({0, 0, 1}),
                          plan::neighbourhood.ToTown({0, 0, 1})};
    for (const Vec3& stop : stops) player.WalkTo(plan::origin + stop, 1);
}

struct Timing {
    std::vector<double> frameMilliseconds;
    int mostTriangles = 0;
};

/// In a run without a renderer, nothing is drawn.
Timing TimeRoute(Robot& player) {
    Renderer* renderer = FindPerRun<Renderer>();
    player.draw = App::Draw::Yes;
    player.Wait(1);

    Timing timing;
    Stopwatch watch;
    const Subscription timer = player.framePlayed.Subscribe([&] {
        if (renderer) {
            renderer->Finish();
            timing.mostTriangles = std::max(timing.mostTriangles, renderer->LastFrame().triangles);
        }
        timing.frameMilliseconds.push_back(watch.Lap());
    });
    PlayRoute(player);
    return timing;
}

/// Building it, baking its walkable ground and drawing it for the first time.
double TownLoadMilliseconds(Robot& player) {
    player.Press("start");
    player.Press("continue");
    Stopwatch watch;
    player.WaitUntil("the town", [] { return Scenes::Root().name == SceneName(KellScenes::City); });
    player.Frame();
    player.Frame(App::Draw::Yes);
    PerRun<Renderer>().Finish();
    return watch.Lap();
}

double NavRebuildMilliseconds(Robot& player) {
    const Vec3 middle = plan::origin + Vec3(70, 0, plan::highStreet), way(3, 0, 0);
    const auto length = [&] { return Navigation::FindPath(middle - way, middle + way).Length(); };
    const float before = length();
    Stopwatch watch;
    player.Root().AddChild("wall", middle).Add<Collider>(BoxShape{{.2f, 6, 3}});
    Scenes::Find<NavSurface>()->Rebuild();
    player.WaitUntil("a way round the wall", [&] { return length() > before + .1f; });
    return watch.Lap();
}

/// One sitting as a player has it: from the start screen through the menu into the town, and along the route.
void MeasureAtBestQuality(Window& window, Stopwatch& sinceStart) {
    Robot player(MarketDay(0), Robot::AtStartScreen);
    Renderer::Start(window);
    player.Frame(App::Draw::Yes);
    PerRun<Renderer>().Finish();
    Print("first_frame_ms", sinceStart.Lap());
    Print("town_load_ms", TownLoadMilliseconds(player));
    player.WaitForTown();

    const Timing timing = TimeRoute(player);
    const double median = Percentile(timing.frameMilliseconds, .5);
    Print("fps_best", 1000 / median);
    Print("frame_p99_ratio", Percentile(timing.frameMilliseconds, .99) / median);
    Print("triangles_max", timing.mostTriangles);

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    Print("peak_memory_mib", static_cast<double>(usage.ru_maxrss) / 1024);
}

void MeasureAtLowestQuality(Window& window) {
    Robot player(MarketDay(3));
    Renderer::Start(window);
    Print("fps_lowest", 1000 / Percentile(TimeRoute(player).frameMilliseconds, .5));
}

void MeasureUndrawn() {
    Robot player(MarketDay(0));
    const std::vector<double> frames = TimeRoute(player).frameMilliseconds;
    const double gameMilliseconds = 1000. * Rig::frameSeconds * static_cast<double>(frames.size());
    Print("headless_speedup", gameMilliseconds / std::reduce(frames.begin(), frames.end()));
    Print("nav_rebuild_ms", NavRebuildMilliseconds(player));
}

void Measure() {
    Stopwatch sinceStart;
    Window window({.isOffscreen = true});
    MeasureAtBestQuality(window, sinceStart);
    MeasureAtLowestQuality(window);
    MeasureUndrawn();
}

}  // namespace
}  // namespace forecourt

int main() {
    try {
        forecourt::Measure();
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
    return testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS;
}
