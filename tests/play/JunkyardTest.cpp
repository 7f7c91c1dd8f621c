#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "engine/system/Preferences.h"
#include "game/cars/Car.h"
#include "game/cars/JunkyardCarManager.h"
#include "game/core/EventManager.h"
#include "game/office/Office.h"
#include "support/Robot.h"

namespace forecourt {
namespace {

const Office& TheOffice() { return *EventManager::OfficeEvents().Office(); }

int CarsInTown(std::string_view model) {
    return static_cast<int>(std::ranges::count_if(Scenes::Root().GetAllInChildren<Car>(), [&](const Car* car) {
        return car->GetNode().IsActive() && car->carData.model == model;
    }));
}

int OwnedCars(std::string_view model) {
    return static_cast<int>(std::ranges::count_if(
        TheOffice().allCars, [&](const Ref<Car>& car) { return car && car->carData.model == model; }));
}

}  // namespace

TEST(Play, AJunkyardRewardComesOnceWheneverTheGameStops) {
    const struct {
        const char* earnedBy;
        const char* model;
        const char* mark;
        int given;
        float value;
    } rewards[] = {{"totalBreakbaleCars", "Veyra", "JunkCar", 2, 4'320'000},
                   {"CarrierTruckUnlock", "CarrierTruck", "CarrierTruckGiven", 1, 270'000}};
    for (const auto& [earnedBy, model, mark, given, value] : rewards) {
        const int earned = std::string_view(earnedBy) == "CarrierTruckUnlock" ? 1 : JunkyardCarManager::carsToSmash;
        Robot player(SavedGame().Preference(earnedBy, earned));
        // On show, and the game stops before it is handed over: it is made again.
        player.Wait(2);
        EXPECT_EQ(CarsInTown(model), 1) << model;
        EXPECT_EQ(OwnedCars(model), 0) << model;
        player.RestartGame();
        EXPECT_EQ(CarsInTown(model), 1) << model;
        player.Wait(JunkyardCarManager::showSeconds);
        ASSERT_EQ(OwnedCars(model), 1) << model;
        EXPECT_EQ(Preferences::GetInt(mark), given) << model;
        for (const Ref<Car>& car : TheOffice().allCars)
            if (car && car->carData.model == model) EXPECT_EQ(car->carData.buyPrice, value) << model;

        // Handed over and saved with its mark: it stays one.
        player.RestartGame();
        player.Wait(JunkyardCarManager::showSeconds + 1);
        EXPECT_EQ(OwnedCars(model), 1) << model;
        EXPECT_EQ(CarsInTown(model), 1) << model;
    }
}

}  // namespace forecourt
