// Prints one "name value" line for each figure of docs/performance.md.

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <numeric>

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include "content/places/TownPlan.h"
#include "engine/navigation/NavSurface.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "engine/system/Json.h"
#include "engine/system/Window.h"
#include "game/core/EventManager.h"
#include "game/core/GameSaver.h"
#include "game/core/KellScenes.h"
#include "kits/building/PartRegistry.h"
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

/// The processor time that this thread has spent: what a frame costs, however busy the machine is with others.
class ThreadClock {
public:
    /// Milliseconds since it was made or last read.
    double Lap() {
        const double now = Now();
        return now - std::exchange(last, now);
    }

private:
    static double Now() {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
    }

    double last = Now();
};

void Print(std::string_view name, double value) {
    fmt::print("{} {:.{}f}\n", name, value, value < 100 ? 2 : 0);
    std::fflush(stdout);
}

double Percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1))];
}

Vec3 Lot(Vec3 point) { return plan::origin + plan::dealership.ToTown(point); }
Vec3 InTown(float x, float z) { return plan::origin + Vec3(x, 0, z); }

/// The owned car that the route is driven in, parked on the lot.
constexpr const char* routeCar = "Yotaya Carova";

SavedGame MarketDay(int quality) {
    return SavedGame()
        .Day(2)
        .Clock(10)
        .At(Lot({-20, 0, 1}))
        .File("Data/Settings.json", fmt::format(R"({{"qualityIndex":{}}})", quality))
        .File("remote-config.json", R"({"gameplay_timer_ad":0})");
}

/// On foot round the dealership and through its office; then in the owned car out onto the High Street, up the East
/// Road, and along the North Road past the car market and the sellers' bays to the neighbourhood, keeping to the
/// right.
void PlayRoute(Robot& player) {
    player.WalkTo(Lot({10, 0, 1}), 1);
    player.GetInto(routeCar);
    constexpr float lane = 2;
    const float east = plan::eastRoad + lane, north = plan::northRoad + lane, eastbound = plan::highStreet - lane;
    player.DriveThrough({Lot({4, 0, -10}), Lot({10, 0, -5}), InTown(13, 24), InTown(13, eastbound)}, 15);
    std::vector<Vec3> road{InTown(east - 8, eastbound), InTown(east, eastbound + 6)};
    // Round the bend of the ring road in the north-east, along its lane.
    constexpr float inset = plan::bendRadius + plan::roadWidth / 2, laneRadius = inset + lane;
    for (int step = 0; step <= 3; ++step) {
        const float angle = glm::radians(30.f * step);
        road.push_back(InTown(plan::eastRoad - inset + laneRadius * std::cos(angle),
                              plan::northRoad - inset + laneRadius * std::sin(angle)));
    }
    road.push_back(InTown(plan::neighbourhood.front.x, north));
    player.DriveThrough(road, 50);
    player.StopCar();
}

SavedGame RouteDay(int quality) { return MarketDay(quality).OwnedCar(routeCar, Lot({-8, 0, -10}), plan::east); }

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

/// From placing a wall across a way behind the office until paths go round it.
double NavRebuildMilliseconds() {
    Robot player(MarketDay(0));
    player.Wait(2);
    const Vec3 from = plan::InOffice({-1, 0, -3}), to = plan::InOffice({1, 0, -3});
    const auto length = [&] { return Navigation::FindPath(from, to).Length(); };
    const float before = length();
    PartRegistry& registry = *PartRegistry::Instance();
    const PartKind& wall = *registry.FindKind("wall");
    Stopwatch watch;
    registry.Place(wall, {plan::InOffice({0, 0, -3}), Yaw(90)});
    player.WaitUntil("a way round the wall", [&] { return length() > before + .1f; });
    return watch.Lap();
}

struct LayoutPart {
    std::string_view identifier;
    Vec3 position;
    float yaw = 0;
};

/// An office of 500 parts over the largest plot: two storeys under a roof, walled and windowed all round, with a
/// fascia over the ground floor, and furniture on both floors.
std::string LargeOffice() {
    constexpr float cell = 3, storey = 3.7f;
    constexpr int columns = 10, rows = 9, partCount = 500;
    constexpr Vec2 firstCell{-18, -18};
    std::vector<LayoutPart> parts;
    for (int column = 0; column < columns; ++column)
        for (int row = 0; row < rows; ++row) {
            const Vec2 at = firstCell + Vec2(column, row) * cell;
            parts.push_back({"foundation", {at.x, 0, at.y}});
            parts.push_back({"floor", {at.x, storey, at.y}});
            parts.push_back({"roof", {at.x, 2 * storey, at.y}});
        }
    const Vec2 low = firstCell - cell / 2, high = firstCell + Vec2(columns - .5f, rows - .5f) * cell;
    for (int level = 0; level < 2; ++level) {
        const float y = level * storey;
        const auto wall = [&](Vec2 at, float yaw, int index) {
            parts.push_back({index % 3 == 1 ? "window" : "wall", {at.x, y, at.y}, yaw});
            if (level == 0) parts.push_back({"fascia", {at.x, y, at.y}, yaw});
        };
        for (int column = 0; column < columns; ++column) {
            const float x = firstCell.x + column * cell;
            wall({x, high.y}, 0, column);
            wall({x, low.y}, 180, column);
        }
        for (int row = 0; row < rows; ++row) {
            const float z = firstCell.y + row * cell;
            wall({high.x, z}, 90, row);
            wall({low.x, z}, 270, row);
        }
    }
    constexpr std::string_view furniture[] = {"potted plant", "sofa",    "armchair",       "coffee table", "shelving",
                                              "tyre rack",    "counter", "filing cabinet", "display stand"};
    for (std::size_t index = 0; parts.size() < partCount; ++index) {
        const int cellIndex = static_cast<int>(index % (columns * rows));
        const Vec2 at = firstCell + Vec2(cellIndex / rows, cellIndex % rows) * cell;
        const float y = index < columns * rows ? .03f : storey + .03f;
        parts.push_back(
            {furniture[index % std::size(furniture)], {at.x, y, at.y}, 90.f * static_cast<float>(index % 4)});
    }

    Json data = Json::Array{};
    const auto vector = [](Vec3 v) { return Json::Members{{"x", v.x}, {"y", v.y}, {"z", v.z}}; };
    for (const auto& [identifier, position, yaw] : parts)
        data.Append(Json::Members{{"identifier", std::string(identifier)},
                                  {"name", std::string(identifier)},
                                  {"position", vector(position)},
                                  {"rotation", vector({0, yaw, 0})},
                                  {"scale", vector(Vec3(1))}});
    return Json(Json::Members{{"Data", std::move(data)}}).Write();
}

SavedGame WithLargeOffice(SavedGame game) {
    game.data.officeData.officeParts = LargeOffice();
    game.data.officeData.officeUpgradeLevel = 2;
    return game;
}

/// Milliseconds of the median drawn frame, standing on the lot before the office.
double FrameBeforeTheOffice(Window& window, SavedGame game) {
    Robot player(game.At(Lot({-3, 0, -6})));
    Renderer::Start(window);
    player.LookAt(plan::InOffice({0, 3, 7.5f}));
    player.draw = App::Draw::Yes;
    player.Wait(2);
    std::vector<double> frames;
    Stopwatch watch;
    const Subscription timer = player.framePlayed.Subscribe([&] {
        PerRun<Renderer>().Finish();
        frames.push_back(watch.Lap());
    });
    player.Wait(3);
    return Percentile(frames, .5);
}

/// Where cars can stand on the lot and around the dealership, the nearest to the lot's middle first: level ground
/// with nothing on it, apart from the player, and room between them.
std::vector<Vec3> ParkingSpots(std::size_t count) {
    Robot scout(MarketDay(0));
    const Vec3 middle = Lot({0, 0, -23}), player = Lot({-20, 0, 1});
    constexpr float across = 3.2f, along = 6.4f, reach = 60;
    const BoxShape car{{2.4f, 1.6f, 5.6f}};
    std::vector<Vec3> spots;
    for (float x = -reach; x <= reach; x += across)
        for (float z = -reach; z <= reach; z += along) {
            const Vec3 top = middle + Vec3(x, 4, z);
            const auto ground = Physics::Raycast(top, axis::down, 6);
            if (!ground || std::abs(ground->point.y - middle.y) > .2f || glm::distance(ground->point, player) < 6)
                continue;
            const Pose pose{ground->point + axis::up * (.25f + car.size.y / 2), {}};
            if (Physics::Overlap(car, pose, {.triggers = Triggers::Include}).empty()) spots.push_back(ground->point);
        }
    std::ranges::sort(spots, {}, [&](Vec3 spot) { return glm::distance(Flat(spot), Flat(middle)); });
    if (spots.size() < count) throw std::runtime_error(fmt::format("room for only {} parked cars", spots.size()));
    spots.resize(count);
    return spots;
}

constexpr const char* parkedCars[] = {"Honrda Viciv", "Rada Brick", "Saz Kaptan", "Rissan Lumo", "Lord Prairie"};

/// Milliseconds of the median undrawn frame of a few seconds in the town, standing among that many owned cars. It is
/// the game's own thread that is timed, since a frame of a few cars is short enough for others on the machine to
/// double it by taking the processor away in the middle of it.
double ParkedFrameMilliseconds(const std::vector<Vec3>& spots) {
    SavedGame game = MarketDay(0);
    for (std::size_t at = 0; at < spots.size(); ++at)
        game.OwnedCar(parkedCars[at % std::size(parkedCars)], spots[at], plan::north);
    Robot player(game);
    player.Wait(2);
    std::vector<double> frames;
    ThreadClock watch;
    const Subscription timer = player.framePlayed.Subscribe([&] { frames.push_back(watch.Lap()); });
    player.Wait(5);
    return Percentile(frames, .5);
}

/// One sitting as a player has it: from the start screen through the menu into the town, and along the route.
void MeasureAtBestQuality(Window& window, Stopwatch& sinceStart) {
    Robot player(RouteDay(0), Robot::AtStartScreen);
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
    Robot player(RouteDay(3));
    Renderer::Start(window);
    Print("fps_lowest", 1000 / Percentile(TimeRoute(player).frameMilliseconds, .5));
}

void MeasureUndrawn() {
    Robot player(RouteDay(0));
    const std::vector<double> frames = TimeRoute(player).frameMilliseconds;
    const double gameMilliseconds = 1000. * Rig::frameSeconds * static_cast<double>(frames.size());
    Print("headless_speedup", gameMilliseconds / std::reduce(frames.begin(), frames.end()));
}

void MeasureParkedCars() {
    const std::vector<Vec3> spots = ParkingSpots(200);
    const double few = ParkedFrameMilliseconds({spots.begin(), spots.begin() + 5});
    Print("cars200_ratio", ParkedFrameMilliseconds(spots) / few);
}

void MeasureTheOffice(Window& window) {
    const double before = FrameBeforeTheOffice(window, MarketDay(0));
    Print("office500_ratio", FrameBeforeTheOffice(window, WithLargeOffice(MarketDay(0))) / before);
    Print("nav_rebuild_ms", NavRebuildMilliseconds());
}

/// The longest undrawn frame from a save of 200 owned cars and a 500-part office until it is written.
void MeasureSaving() {
    SavedGame game = WithLargeOffice(MarketDay(0));
    // Clear of the large office's plot, which reaches from x -22.5 to 13.5 and z -44.5 to -17.5 of the lot.
    for (const Vec3& spot : ParkingSpots(300)) {
        const Vec3 point = plan::dealership.FromTown(spot - plan::origin);
        const bool onThePlot = point.x > -23 && point.x < 14 && point.z > -45 && point.z < -17;
        if (!onThePlot && game.data.officeData.carsData.size() < 200)
            game.OwnedCar(parkedCars[game.data.officeData.carsData.size() % std::size(parkedCars)], spot, plan::north);
    }
    Robot player(game);
    player.Wait(3);
    double longest = 0;
    Stopwatch watch;
    const Subscription timer = player.framePlayed.Subscribe([&] { longest = std::max(longest, watch.Lap()); });
    watch.Lap();
    EventManager::Get().GameSaver()->SaveGame();
    player.Wait(3);
    Print("save_frame_ms", longest);
}

void Measure() {
    Stopwatch sinceStart;
    Window window({.isOffscreen = true});
    MeasureAtBestQuality(window, sinceStart);
    MeasureAtLowestQuality(window);
    MeasureTheOffice(window);
    MeasureUndrawn();
    MeasureParkedCars();
    MeasureSaving();
}

}  // namespace
}  // namespace forecourt

int main(int argc, char** argv) {
    try {
        // One part alone, for looking into it: `bench parked`, `bench office`, `bench route` (quality 0, drawn) or
        // `bench undrawn`.
        const std::string_view part = argc > 1 ? argv[1] : "";
        if (part == "parked")
            forecourt::MeasureParkedCars();
        else if (part == "undrawn")
            forecourt::MeasureUndrawn();
        else if (part == "route") {
            forecourt::Stopwatch sinceStart;
            forecourt::Window window({.isOffscreen = true});
            forecourt::MeasureAtBestQuality(window, sinceStart);
        } else if (part == "office") {
            forecourt::Window window({.isOffscreen = true});
            forecourt::MeasureTheOffice(window);
            forecourt::MeasureSaving();
        } else
            forecourt::Measure();
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
    return testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS;
}
