/*
 * Washes a parked car by hand in the running town. A test starts from a save with one car on the
 * dealership lot and takes a tool from the inventory, and the tests that need the car then stand
 * the player at a set distance from its front left door. What the tool aims at, the dirt left on
 * the door and the spray effects are read from the live objects.
 */
#include <gtest/gtest.h>

#include "content/places/TownPlan.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/scene/Node.h"
#include "game/cars/Car.h"
#include "game/cars/CarDirty.h"
#include "game/cars/CarPartObj.h"
#include "game/core/EventManager.h"
#include "game/core/SkillData.h"
#include "game/office/Office.h"
#include "game/player/HandCleaner.h"
#include "game/player/PlayerInventory.h"
#include "support/Robot.h"

namespace forecourt {
namespace {

// Turns a point given in the dealership's own coordinates into one in the world: first into the
// town's, then shifted by the town's origin.
Vec3 Lot(Vec3 point) { return plan::origin + plan::dealership.ToTown(point); }

PlayerInventory& Inventory() { return *EventManager::PlayerEvents().Inventory(); }

Car& OnlyCar() { return *EventManager::OfficeEvents().Office()->allCars.at(0); }

// Entries in the parts list may be null and are passed over. A car without the door throws, so the
// test stops with a reason instead of following a null pointer.
CarDirty& Door(Car& car) {
    for (CarPartObj* part : car.parts.parts)
        if (part && part->id == CarPartID::FrontLeftDoor) return *part->dirty;
    throw RobotStuck("the car has no front left door");
}

// The half second lets the swap of items finish before the tool is used. T must match the
// component on that item's node.
template <class Tool>
Tool& TakeInHand(Robot& player, int item) {
    Inventory().menu.selectIndex(item);
    player.Wait(.5f);
    return *Inventory().inventoryList[item]->Get<Tool>();
}

/// Stands that far out from the middle of the door, looking at it.
void FaceTheDoor(Robot& player, float metres) {
    const CarDirty& door = Door(OnlyCar());
    const Vec3 middle = door.col->WorldBounds().Centre();
    // A left door faces away from the car's right side, so outwards is minus Right().
    const Vec3 out = -OnlyCar().GetNode().Right();
    player.WalkTo(middle + Flat(out) * metres, .15f);
    player.LookAt(middle);
}

// Both skills are bought in the save. "washer" also sets the sponge's rate, which is why the rate
// test locks it again for its first case.
SavedGame WithACar() {
    const Vec3 aisle = Lot({-8, 0, -10});
    return SavedGame()
        .Skills({"sponge", "washer"})
        .OwnedCar("Honrda Viciv", aisle, plan::east)
        .At(aisle + Vec3(-4, 0, 4));
}

}  // namespace

TEST(HandWashing, APanelLosesItsDirtAtTheRateOfTheSkill) {
    // A panel with 0.4 of dirt: 4 s with the skill locked, 0.8 s once it is unlocked.
    const struct {
        bool unlocked;
        float seconds;
    } cases[] = {{false, 4}, {true, .8f}};
    Robot player(WithACar());
    auto& sponge = TakeInHand<SpongeHand>(player, PlayerInventory::Sponge);
    FaceTheDoor(player, 1.2f);
    CarDirty& door = Door(OnlyCar());
    for (const auto [unlocked, seconds] : cases) {
        SCOPED_TRACE(unlocked);
        // The lock is flipped on the live skill data, so the new rate must take effect without a
        // restart and one Robot serves both cases.
        SkillData::Find("washer").isLock = !unlocked;
        door.SetDirty(.4f);
        // Gives the sponge time to find the door before its aim is asserted.
        player.Wait(.1f);
        ASSERT_EQ(sponge.Aimed(), &door);
        sponge.ButtonValue(1);
        // Looks just before and just after the dirt should run out. At .5 a second, .7 s removes
        // .35 and leaves .05; by .9 s the rate would have taken .45, so the value must stop at
        // exactly 0 and not go below.
        player.Wait(seconds - .1f);
        EXPECT_GT(door.value, 0);
        EXPECT_TRUE(sponge.particle->IsPlaying());
        player.Wait(.2f);
        EXPECT_EQ(door.value, 0);
        // Let go before the next case, or the sponge would already be washing the new dirt during
        // the short wait for the aim.
        sponge.ButtonValue(0);
    }
}

TEST(HandWashing, TheSpongeReachesTwoMetresAndTheWasherFive) {
    const struct {
        int item;
        float metres;
        bool reaches;
    } cases[] = {{PlayerInventory::Sponge, 1.5f, true},
                 {PlayerInventory::Sponge, 3, false},
                 {PlayerInventory::CarWashMachine, 4.5f, true},
                 {PlayerInventory::CarWashMachine, 5.6f, false}};
    Robot player(WithACar());
    for (const auto [item, metres, reaches] : cases) {
        SCOPED_TRACE(metres);
        TakeInHand<HandCleaner>(player, item);
        const HandCleaner& tool = *Inventory().inventoryList[item]->Get<HandCleaner>();
        FaceTheDoor(player, metres);
        EXPECT_EQ(tool.Aimed() == &Door(OnlyCar()), reaches);
        EXPECT_EQ(tool.barPanel->IsActiveSelf(), reaches);
    }
}

TEST(HandWashing, TheWasherSpraysWhenHeldEvenAtNothing) {
    Robot player(WithACar());
    auto& washer = TakeInHand<WashMachine>(player, PlayerInventory::CarWashMachine);
    player.LookAt(player.Position() + Vec3(0, 1.5f, -10));
    // Makes sure that nothing is in reach, since the point of the test is that spray and sound do
    // not depend on a target.
    ASSERT_FALSE(washer.Aimed());
    // The press goes through the mouse here, whereas the rate test calls ButtonValue on the tool
    // itself.
    player.Hold("<Mouse>/leftButton");
    player.Wait(.2f);
    EXPECT_TRUE(washer.particle->IsPlaying());
    EXPECT_TRUE(washer.source->IsPlaying());
    player.Release("<Mouse>/leftButton");
    player.Wait(.2f);
    EXPECT_FALSE(washer.particle->IsPlaying());
    EXPECT_FALSE(washer.source->IsPlaying());
}

}  // namespace forecourt
