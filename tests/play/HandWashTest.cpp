/*
 * Washes two equally dirty cars by hand, one with the sponge and one with the pressure washer, and
 * checks that the panels and the car's own dirt value both reach 0 and stay there after a restart.
 * Each tool is taken from the item wheel; CleanByHand then leads the Robot round the car, with
 * Spot turning a panel's place into a place to stand. The washer is unlocked on the skills screen
 * between the two washes.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "content/places/TownPlan.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"
#include "game/cars/Car.h"
#include "game/cars/CarDirty.h"
#include "game/cars/CarPartObj.h"
#include "game/cars/CarSaveDatas.h"
#include "game/core/EventManager.h"
#include "game/core/SkillData.h"
#include "game/office/Office.h"
#include "game/player/HandCleaner.h"
#include "game/player/PlayerInventory.h"
#include "support/Robot.h"

namespace forecourt {
namespace {

Vec3 Lot(Vec3 point) { return plan::origin + plan::dealership.ToTown(point); }

const PlayerInventory& Inventory() { return *EventManager::PlayerEvents().Inventory(); }

CarSaveDatas DirtyCar(Vec3 position) {
    return {.name = "Honrda Viciv",
            .pos = position,
            .rot = {0, plan::east, 0},
            .dirtyValue = 15,
            .fuelValue = 100,
            .currentColorHex = "2A64B0",
            .factoryColorHex = "2A64B0",
            .currentKits = {CarData::CarKit::DefaultKit},
            .plateNumber = "FC24170"};
}

// Finds a car by where it stands, since the two made by DirtyCar differ in nothing else. It throws
// when none is within 1 of the position, so the caller always gets a real car.
Car& CarAt(Vec3 position) {
    for (const Ref<Car>& car : EventManager::OfficeEvents().Office()->allCars)
        if (car && glm::length(Flat(car->GetNode().Position() - position)) < 1) return *car;
    throw RobotStuck("no car stands there");
}

// Skips empty slots and parts without a CarDirty. The result is a snapshot: a panel that comes
// clean later stays in it.
std::vector<CarDirty*> DirtyPanels(Car& car) {
    std::vector<CarDirty*> dirty;
    for (const CarPartObj* part : car.parts.parts)
        if (part && part->dirty && part->dirty->value > 0) dirty.push_back(part->dirty);
    return dirty;
}

void TakeFromTheWheel(Robot& player, std::string_view item, int id) {
    player.TapKey("tab");
    player.WaitUntil("the item wheel", [&] { return player.Shows("item wheel"); });
    player.Press(item);
    // The id alone is not enough: waiting for switchingItem to clear keeps the next step from
    // using the tool in the middle of the change.
    player.WaitUntil("the tool in hand", [&] { return Inventory().currentItemID == id && !Inventory().switchingItem; });
}

/// Where to stand to reach a panel, in the car's own space: beside it, or before a bumper; the hood, the roof and the
/// boot from the driver's side.
Vec3 Spot(Vec3 panel, Vec3 half, float out) {
    // With half {0.9, 0.7, 2.2} and out 0.6, a door at x 0.8, z 0.3 gives {1.5, 0, 0.3}, a bumper
    // at x 0, z 2.1 gives {0, 0, 2.8}, and a roof at the middle gives {-1.5, 0, 0}. The side is
    // tested first, so a corner panel past both limits is reached from the side.
    constexpr float sideOn = .5f, endOn = 1.6f;
    if (std::abs(panel.x) > sideOn) return {std::copysign(half.x + out, panel.x), 0, panel.z};
    if (std::abs(panel.z) > endOn) return {panel.x, 0, std::copysign(half.z + out, panel.z)};
    return {-(half.x + out), 0, panel.z};
}

/// Walks round the car, stands by each dirty panel in turn, aims at it and holds the button until it is clean.
void CleanByHand(Robot& player, Car& car, const HandCleaner& tool, float out) {
    const Node& body = car.GetNode();
    const Quat turn = body.Rotation();
    // Turns the size of the world bounds back into the car's space; abs drops the signs the turn
    // leaves. For a car parked a quarter turn round, a world size of {4.4, 1.4, 1.8} gives half
    // {0.9, 0.7, 2.2}.
    const Vec3 half = glm::abs(glm::inverse(turn) * car.carCollider->Get<Collider>()->WorldBounds().Size()) / 2.f;
    const float ring = std::max(half.x, half.z) + 1.6f;
    // A stop can end with its panel still dirty when the tool loses its aim, so up to three rounds
    // pick up what is left.
    for (int round = 0; round < 3 && !DirtyPanels(car).empty(); ++round) {
        struct Stop {
            CarDirty* panel;
            Vec3 middle, spot;
            float bearing;
        };
        std::vector<Stop> stops;
        for (CarDirty* panel : DirtyPanels(car)) {
            const Vec3 middle = panel->col->WorldBounds().Centre();
            const Vec3 spot = Spot(glm::inverse(turn) * (middle - body.Position()), half, out);
            stops.push_back({panel, middle, body.Position() + turn * spot, std::atan2(spot.x, spot.z)});
        }
        // The bearing is the angle of the spot in the car's space, 0 ahead and positive towards
        // +x, so the sorted stops make one circuit instead of crossing the car.
        std::ranges::sort(stops, {}, &Stop::bearing);
        for (const Stop& stop : stops) {
            // The panel may have come clean since the list was made, while another was being
            // washed.
            if (stop.panel->value <= 0) continue;
            // Round the car at a distance, then in to the panel.
            player.WalkTo(body.Position() + Direction(Flat(stop.spot - body.Position())) * ring, .3f);
            player.WalkTo(stop.spot, .15f);
            player.LookAt(stop.middle);
            player.Hold("<Mouse>/leftButton");
            // Losing the aim ends the wait too, so a missed panel does not use up the whole limit
            // of 12.
            player.WaitUntil("the panel to come clean", [&] { return stop.panel->value <= 0 || !tool.Aimed(); }, 12);
            player.Release("<Mouse>/leftButton");
            player.Wait(.1f);
        }
    }
}

}  // namespace

TEST(Play, HandWash) {
    const Vec3 first = Lot({-8, 0, -10}), second = Lot({4, 0, -10});
    Robot player(SavedGame()
                     .Clock(10)
                     .Skills({"sponge"})
                     .SkillPoints(2)
                     .Preference("DailySkill", 1)
                     .OwnedCar(DirtyCar(first))
                     .OwnedCar(DirtyCar(second))
                     .At(first + Vec3(-4, 0, 5)));
    // Both references belong to the running game, so they are used only before RestartGame; the
    // last loop fetches the cars anew.
    Car& sponged = CarAt(first);
    Car& sprayed = CarAt(second);
    EXPECT_FLOAT_EQ(sponged.carData.dirtyValue, 15);

    TakeFromTheWheel(player, "sponge", PlayerInventory::Sponge);
    const auto& sponge = *Inventory().inventoryList[PlayerInventory::Sponge]->Get<SpongeHand>();
    CleanByHand(player, sponged, sponge, .6f);
    EXPECT_TRUE(DirtyPanels(sponged).empty());
    EXPECT_EQ(sponged.carData.dirtyValue, 0);

    // The pressure washer comes with its skill, and cleans from further off.
    player.TapKey("q");
    player.Press("skills");
    player.Press("washer");
    player.Press("unlock");
    player.TapKey("escape");
    player.Wait(.5f);
    ASSERT_FALSE(SkillData::Find("washer").isLock);
    TakeFromTheWheel(player, "washer", PlayerInventory::CarWashMachine);
    const auto& washer = *Inventory().inventoryList[PlayerInventory::CarWashMachine]->Get<WashMachine>();
    CleanByHand(player, sprayed, washer, 2.5f);
    EXPECT_TRUE(DirtyPanels(sprayed).empty());
    EXPECT_EQ(sprayed.carData.dirtyValue, 0);

    player.RestartGame();
    for (const Ref<Car>& car : EventManager::OfficeEvents().Office()->allCars) EXPECT_EQ(car->carData.dirtyValue, 0);
}

}  // namespace forecourt
