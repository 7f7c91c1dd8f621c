#include <gtest/gtest.h>

#include "game/cars/Car.h"
#include "game/cars/CarsData.h"
#include "game/core/SceneLoader.h"
#include "game/race/DragRaceSceneData.h"
#include "support/DragStrip.h"
#include "support/Robot.h"

namespace forecourt {
namespace {

constexpr float stake = 800;
constexpr const char* model = "Honrda Viciv";

/// An afternoon in town that has just entered a race for cash: the record that the racer made, and the way to the
/// strip.
struct RaceDay {
    Robot player{SavedGame().Cash(5'000)};
    std::optional<StripDriver> strip;

    RaceDay() {
        DragRaceSceneData& record = DragRaceSceneData::Create();
        record.bet = stake;
        record.myData = CarData::CreateCopyData(*CarsData::Get().GetCarByName(model));
        record.myData.fuelValue = 90;
        // As even as the rival, who fires its nitrous on the way too.
        record.myData.currentKits.push_back(CarData::CarKit::Nos);
        record.aiData = CarData::CreateDragRaceData(*CarsData::Get().GetCarByName(model));
        player.Wait(.5f);
        SceneLoader::LoadScene(KellScenes::DragRace_Airport);
        strip.emplace(player);
    }
    const DragRaceSceneData& Record() const { return *DragRaceSceneData::Find(); }
};

TEST(Play, DragRaceOnTheStrip) {
    const struct {
        Shifting shifting;
        bool wins;
        const char* result;
    } runs[] = {{Shifting::ByTheRevs, true, "You won the race!"}, {Shifting::TooEarly, false, "You lost the race"}};
    for (const auto& [shifting, wins, result] : runs) {
        RaceDay day;
        day.strip->RunRace(keyboard, shifting);
        day.player.WaitUntil("the result", [&] { return day.player.Reads(result); }, 5);
        EXPECT_EQ(day.Record().isWinRace, wins);
        EXPECT_EQ(day.Record().earning, wins ? 2 * stake : 0);
        day.strip->BackToTown();
    }
}

TEST(Play, DragRaceByGamepad) {
    RaceDay day;
    day.player.hand = Robot::Hand::Gamepad;
    day.strip->RunRace(gamepad, Shifting::ByTheRevs);
    day.player.WaitUntil("the result", [&] { return day.player.Reads("You won the race!"); }, 5);
    day.strip->BackToTown();
}

}  // namespace
}  // namespace forecourt
