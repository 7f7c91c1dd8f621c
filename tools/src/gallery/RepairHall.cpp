#include "Moment.h"
#include "content/places/TownPlan.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "engine/system/Json.h"
#include "game/cars/Car.h"
#include "game/core/EventManager.h"
#include "game/office/Office.h"
#include "game/office/RepairArea.h"
#include "support/Robot.h"

namespace forecourt {
namespace {

/// An afternoon with a dented car standing between the posts of the first lift, and the player at the gate.
SavedGame DentedCarOnTheLift() {
    SavedGame game = SavedGame().Cash(6'240).Clock(15).At(plan::origin + plan::workshops.ToTown({20, 0, -13}));
    CarSaveDatas car{.name = "Honrda Viciv", .pos = plan::origin + plan::workshops.ToTown({16, 0, -8})};
    car.damageValue = 24;
    car.fuelValue = 80;
    car.frontSuspension = car.rearSuspension = .5f;
    car.damagedParts = {{CarPartID::FrontBumper, CarPartState::Changed},
                        {CarPartID::Hood, CarPartState::Changed},
                        {CarPartID::FrontLeftFender, CarPartState::Changed}};
    return game.OwnedCar(car);
}

/// The player has talked to the first lift's mechanic about the dented car on it.
RepairArea& AtTheLift(Robot& player) {
    Car& car = *EventManager::OfficeEvents().Office()->allCars.front();
    EventManager::Get().AddCarToRepairArea(car, 0);
    Node& bay = Scenes::Root().At("repair bay 0");
    RepairArea& lift = *bay.Get<RepairArea>();
    lift.DestoryFakeCar();
    player.WaitUntil("the lift notices the car", [&] { return lift.TriggerCar() == &car; }, 5);
    player.WalkToAndUse(bay.At("master"));
    return lift;
}

/// The first lift's mechanic, asked to work with none of the player's cars between the posts.
const Moment noCar("information", [] {
    Robot player(SavedGame().Cash(6'240).Clock(15).At(plan::origin + plan::workshops.ToTown({20, 0, -13})));
    player.WalkToAndUse(Scenes::Root().At("repair bay 0").At("master"));
    player.WaitUntil("the mechanic's answer", [&] { return player.Shows("information"); }, 5);
    return Screenshot(player);
});

const Moment quote("repair-quote", [] {
    Robot player(DentedCarOnTheLift());
    AtTheLift(player);
    return Screenshot(player);
});

const Moment repair("repair", [] {
    Robot player(DentedCarOnTheLift());
    const RepairArea& lift = AtTheLift(player);
    player.Press("repair");
    player.WaitUntil("the mechanic is at work", [&] { return lift.isWorking; }, 15);
    player.WaitUntil("the first part is done", [&] { return lift.currentPartID > 1; }, 120);
    return Screenshot(player);
});

}  // namespace
}  // namespace forecourt
