#include <gtest/gtest.h>

#include "engine/scene/Scenes.h"
#include "game/cars/Car.h"
#include "game/cars/CarsData.h"
#include "game/core/SceneLoader.h"
#include "game/race/DragRaceInterface.h"
#include "game/race/DragRaceManager.h"
#include "game/race/DragRaceSceneData.h"
#include "game/race/DragRaceStates.h"
#include "kits/vehicle/VehicleController.h"
#include "support/Robot.h"

namespace forecourt {
namespace {

using enum StateID::DragRaceStateID;

/// The race scene as the town leaves it: a record with both cars, and the stake already taken.
struct Strip {
    Robot player;
    DragRaceManager* manager = nullptr;

    explicit Strip(float bet = 500, bool betIsCar = false, std::string_view mine = "Honrda Viciv",
                   std::string_view rival = "Honrda Viciv") {
        DragRaceSceneData& record = DragRaceSceneData::Create();
        record.bet = bet;
        record.betIsCar = betIsCar;
        record.myData = CarData::CreateCopyData(*CarsData::Get().GetCarByName(mine));
        record.aiData = CarData::CreateDragRaceData(*CarsData::Get().GetCarByName(rival));
        record.myData.fuelValue = 80;
        player.Frame();
        SceneLoader::LoadScene(KellScenes::DragRace_Airport);
        player.WaitUntil("the race scene", [this] {
            manager = Scenes::Find<DragRaceManager>();
            return manager && manager->CurrentStateID() == WaitEngine;
        });
    }
    GeneralData& General() const { return manager->dragRaceGameData.generalData; }
    Car& Mine() const { return *manager->dragRaceGameData.dragRaceCarData.myCar; }
    Car& Rival() const { return *manager->dragRaceGameData.dragRaceCarData.aiCar; }
};

TEST(DragRace, SmokeRuns) {
    Strip strip;
    strip.player.TapKey("i");
    strip.player.WaitUntil("rolling up", [&] { return strip.manager->CurrentStateID() == Prepare; }, 15);
}

}  // namespace
}  // namespace forecourt
