#include <fmt/core.h>
#include <gtest/gtest.h>

#include "content/places/TownPlan.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "engine/system/Preferences.h"
#include "game/cars/Car.h"
#include "game/core/EventManager.h"
#include "game/core/SceneLoader.h"
#include "game/core/TimeManager.h"
#include "game/office/Office.h"
#include "game/race/TopSpeedPistManager.h"
#include "kits/vehicle/VehicleController.h"
#include "support/Robot.h"

namespace forecourt {
namespace {

/// A point of the fuel station's track stand, where the lorry stands along z with its bay at (2, 1).
Vec3 AtStand(float x, float z) { return plan::origin + plan::fuelStation.ToTown({x - 18.5f, 0, z - 21.5f}); }

/// Into the stand from the street, facing away from it.
const float intoTheStand = plan::fuelStation.yaw + 180;

Car& OwnedCar() {
    for (const Ref<Car>& car : EventManager::OfficeEvents().Office()->allCars)
        if (car) return *car;
    throw RobotStuck("the player owns no car");
}

TopSpeedPistManager& Visit() { return *Scenes::Root().GetInChildren<TopSpeedPistManager>(); }

const Node& Lorry() { return Scenes::Root().At("track lorry"); }

}  // namespace

TEST(Play, TheTrackLorryIsThereByDayOnly) {
    Robot player(SavedGame().Clock(19));
    EXPECT_TRUE(Lorry().IsActiveSelf());
    player.WaitUntil("nightfall", [] { return EventManager::TimeEvents().TimeManager()->IsNight(); }, 90);
    EXPECT_FALSE(Lorry().IsActiveSelf());

    player.WalkToAndUse("container bed");
    player.WaitUntil("the morning", [&] { return player.CanPress("next day"); });
    player.Press("next day");
    EXPECT_TRUE(Lorry().IsActiveSelf());
}

TEST(Play, TopSpeed) {
    Robot player(SavedGame()
                     .Clock(10)
                     .Cash(1'000)
                     .OwnedCar("Yotaya Carova", AtStand(4.5f, 27), intoTheStand)
                     .At(AtStand(7, 29)));

    // Into the bay beside the lorry, and over to it on foot.
    player.GetInto(OwnedCar());
    player.DriveThrough({AtStand(4.5f, 18), AtStand(2.3f, 9), AtStand(2, 4)}, 12);
    player.DriveTo(AtStand(2, 1.2f), 5, .8f);
    player.StopCar();
    player.GetOut();
    const Vec3 parked = OwnedCar().GetNode().Position();
    // Round the back of the car, between it and the lorry.
    player.WalkTo(AtStand(2, 5.5f));
    player.WalkTo(AtStand(.1f, 2.5f));
    player.WalkToAndUse("track truck");

    // The forest lies under its video; watched, it can be chosen.
    EXPECT_FALSE(player.Shows("track fee"));
    EXPECT_FALSE(player.CanPress("forest track"));
    player.Press("forest video");
    player.WatchVideo();
    EXPECT_TRUE(player.Shows("track fee"));
    EXPECT_TRUE(player.Shows("desert video"));
    player.Press("forest track");
    EXPECT_EQ(player.Cash(), 900);
    player.WaitUntil("the forest track", [&] {
        return Scenes::Root().name == "TopSpeed" && player.DrivenCar() && !SceneLoader::IsPanelUp();
    });
    EXPECT_FALSE(player.Shows("top speed")) << "no records before the first run";
    EXPECT_FALSE(player.Shows("0 to 100"));

    // From a standstill down the straight with the throttle held, past 100 and on.
    Car& car = *player.DrivenCar();
    player.Hold("<Keyboard>/w");
    player.WaitUntil("the car to pass 140", [&] { return car.vehicleController->Speed() > 140; }, 60);
    player.Release("<Keyboard>/w");
    player.StopCar();
    EXPECT_TRUE(player.Shows("0 to 100"));
    EXPECT_TRUE(player.Shows("top speed"));
    const SpeedRecords records = Visit().records;
    EXPECT_GT(records.topSpeedRecord, 140);
    EXPECT_GT(records.oneTo100Record, 5);
    EXPECT_LT(records.oneTo100Record, 20);
    EXPECT_TRUE(player.Reads(fmt::format("{:.1f}", records.oneTo100Record)));
    EXPECT_TRUE(player.Reads(fmt::format("{}", static_cast<int>(records.topSpeedRecord))));
    EXPECT_EQ(car.carData.damageValue, 0);

    // The pause menu's respawn puts the car back at the start.
    const Vec3 start = player.Root().At("start").Position();
    ASSERT_GT(glm::distance(car.GetNode().Position(), start), 100);
    player.TapKey("escape");
    player.Press("respawn");
    player.Wait(1);
    EXPECT_EQ(player.DrivenCar(), &car);
    EXPECT_LT(glm::distance(Flat(car.GetNode().Position()), Flat(start)), 1.5f);

    // Back by the pause menu: the save made before the track brings the town back as it was.
    player.TapKey("escape");
    player.Press("back to town");
    player.WaitForTown();
    EXPECT_EQ(player.Cash(), 900) << "the fee was paid once";
    Car& home = OwnedCar();
    EXPECT_LT(glm::distance(home.GetNode().Position(), parked), .3f) << "it is back in the bay";
    EXPECT_EQ(home.carData.damageValue, 0);
    EXPECT_EQ(Preferences::GetFloat("Yotaya Carova_topSpeed"), records.topSpeedRecord);
}

}  // namespace forecourt
