/*
 * Plays a dirty car through two ways of cleaning it: the wash bay, where a panel offers the job,
 * and a sponge used by hand. Both start from a saved game whose single car comes from DirtyCar,
 * differing in where it stands. The bay moments share AtTheWash, which leaves the offer open to be
 * pictured or accepted.
 */
#include "Moment.h"
#include "content/places/TownPlan.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"
#include "game/cars/Car.h"
#include "game/cars/CarDirty.h"
#include "game/cars/CarPartObj.h"
#include "game/cars/CarSaveDatas.h"
#include "game/core/EventManager.h"
#include "game/office/Office.h"
#include "game/office/WashArea.h"
#include "support/Robot.h"

namespace forecourt {
namespace {

// Needs a running game with a car in it, so call it once the Robot exists; at() throws on an empty
// list.
Car& OnlyCar() { return *EventManager::OfficeEvents().Office()->allCars.at(0); }

CarSaveDatas DirtyCar(Vec3 position, float yaw) {
    return {.name = "Honrda Viciv",
            .pos = position,
            .rot = {0, yaw, 0},
            .dirtyValue = 85,
            .fuelValue = 100,
            .currentColorHex = "D0342C",
            .factoryColorHex = "D0342C",
            .currentKits = {CarData::CarKit::DefaultKit},
            .plateNumber = "FC24170"};
}

/// A dirty car driven into the wash, and the master talked to.
Robot& AtTheWash(Robot& player) {
    WashArea& area = *player.Root().At("wash bay").Get<WashArea>();
    // The area must have noticed the car before InteractArea is called, and that takes some frames
    // after the game starts.
    player.WaitUntil("the bay to see the car", [&] { return area.TriggerCar(); }, 3);
    area.InteractArea();
    player.Wait(.6f);
    return player;
}

SavedGame CarInTheWash() {
    const Vec3 bay = plan::origin + plan::workshops.ToTown({3.8f, 0, -21});
    return SavedGame().Clock(11).Cash(900).OwnedCar(DirtyCar(bay, plan::workshops.yaw + 180));
}

const Moment offer("wash-offer", [] {
    Robot player(CarInTheWash());
    return Screenshot(AtTheWash(player));
});

const Moment wash("wash", [] {
    Robot player(CarInTheWash());
    AtTheWash(player).Press("wash");
    player.Wait(6);
    return Screenshot(player);
});

const Moment handWash("hand-wash", [] {
    const Vec3 aisle = plan::origin + plan::dealership.ToTown({-8, 0, -10});
    Robot player(
        SavedGame().Clock(10).Skills({"sponge"}).OwnedCar(DirtyCar(aisle, plan::east)).At(aisle + Vec3(-4, 0, 4)));
    player.TapKey("tab");
    player.Press("sponge");
    player.Wait(.5f);
    const CarDirty* door = nullptr;
    for (const CarPartObj* part : OnlyCar().parts.parts)
        if (part && part->id == CarPartID::FrontLeftDoor) door = part->dirty;
    const Vec3 middle = door->col->WorldBounds().Centre();
    // Minus the car's right is its left, the door's side, so the robot stands 1.1 out from the
    // door's middle.
    player.WalkTo(middle - Flat(OnlyCar().GetNode().Right()) * 1.1f, .15f);
    player.LookAt(middle + Vec3(0, -.1f, 0));
    // Never released, so the picture is taken with the sponge still at work.
    player.Hold("<Mouse>/leftButton");
    player.Wait(3);
    return Screenshot(player);
});

}  // namespace
}  // namespace forecourt
