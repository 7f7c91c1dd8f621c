#include "Moment.h"
#include "content/places/TownPlan.h"
#include "engine/scene/Node.h"
#include "game/cars/Car.h"
#include "game/cars/CarSettings.h"
#include "game/core/EventManager.h"
#include "game/office/Office.h"
#include "support/Lot.h"
#include "support/Robot.h"

namespace forecourt {
namespace {

/// Beside the pump's island, where the attendant takes a car, and behind the attendant on the island.
Vec3 AtThePump() { return plan::origin + plan::fuelStation.ToTown({0, 0, -9.2f}); }
Vec3 BehindTheAttendant() { return plan::origin + plan::fuelStation.ToTown({-3.1f, 0, -13.8f}); }

Car& OnlyCar() { return *EventManager::OfficeEvents().Office()->allCars.front(); }

const Moment wheel("car-wheel-menu", [] {
    Robot player(
        SavedGame().Cash(3'200).Clock(11).OwnedCar("Honrda Viciv", OnTheLot({8, 0, -12}), 90).At(OnTheLot({8, 0, -6})));
    player.Wait(1);
    player.WalkToAndUse(*OnlyCar().carSettings->carRightClickTrigger);
    player.Wait(.4f);
    return Screenshot(player);
});

/// A car bought a week ago and driven since: a dent or two, a repainted boot, a tank half down.
CarSaveDatas UsedCar(Vec3 position, float yaw) {
    CarSaveDatas car = SavedGame::TidyCar("Honrda Viciv", position, yaw);
    car.damageValue = 24, car.paintValue = 12, car.dirtyValue = 46, car.fuelValue = 54;
    car.buyPrice = 9'500, car.expenseIncurred = 1'240;
    car.damagedParts = {{CarPartID::FrontLeftFender, CarPartState::Changed},
                        {CarPartID::FrontBumper, CarPartState::Changed}};
    car.paintedParts = {{CarPartID::Trunk, CarPartState::Painted}};
    return car;
}

/// Its wheel opened beside the car on the lot.
Robot& AtTheWheel(Robot& player) {
    player.Wait(1);
    player.WalkToAndUse(*OnlyCar().carSettings->carRightClickTrigger);
    player.WaitUntil("the wheel", [&] { return player.Shows("item wheel"); });
    return player;
}

/// The car's sheet from its wheel: the record of what it cost and what it has been through, and its damage map.
const Moment information("car-information", [] {
    Robot player(SavedGame()
                     .Cash(3'200)
                     .Clock(11)
                     .OwnedCar(UsedCar(OnTheLot({8, 0, -12}), 90))
                     .Skills({"showDamage"})
                     .At(OnTheLot({8, 0, -6})));
    AtTheWheel(player).Press("carInfo");
    player.WaitUntil("the sheet", [&] { return player.Shows("car information"); });
    player.Wait(1.2f);  // The bars fill one after another.
    return Screenshot(player);
});

/// Sending the car from the lot to a lift: the fee for the tow, or a video in its place.
const Moment towingFee("towing-fee", [] {
    Robot player(
        SavedGame().Cash(3'200).Clock(11).OwnedCar(UsedCar(OnTheLot({8, 0, -12}), 90)).At(OnTheLot({8, 0, -6})));
    AtTheWheel(player).Press("lift1");
    player.WaitUntil("the fee", [&] { return player.Shows("towing fee"); }, 2);
    return Screenshot(player);
});

/// The computer's tow-slot page once the first slot is bought: its tick, the next slot raised with its video over its
/// price, and the last waiting its turn.
const Moment slots("tow-slots", [] {
    Robot player(SavedGame().Cash(9'400).Clock(10).At(plan::InOffice({-3, 0, 3.5f})));
    player.WalkToAndUse("office computer");
    player.Press("tow slots");
    player.Press("tow video 1");
    player.WatchVideo();
    player.Press("buy tow slot 1");
    player.Wait(.6f);
    return Screenshot(player);
});

/// A car whose tank is nearly dry, on the pump's bay.
CarSaveDatas ThirstyCar(std::string name, Vec3 position) {
    CarSaveDatas car = SavedGame::TidyCar(std::move(name), position);
    car.fuelValue = 18;
    car.dirtyValue = 0;
    car.currentColorHex = car.factoryColorHex = "D0342C";
    car.plateNumber = "FC31550";
    return car;
}

const Moment fuel("fuel", [] {
    Robot player(
        SavedGame().Cash(2'400).Clock(16).At(BehindTheAttendant()).OwnedCar(ThirstyCar("Yotaya Carova", AtThePump())));
    player.Wait(1);
    player.Use(player.Root().At("fuel bay").At("master"));
    player.HoldDown("pump", 12);
    player.Wait(.4f);
    return Screenshot(player);
});

}  // namespace
}  // namespace forecourt
