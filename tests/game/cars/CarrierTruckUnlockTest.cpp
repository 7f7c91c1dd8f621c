/*
 * Plays the carrier truck offer through the office computer, as a player would, from a save with
 * eight videos watched. The ninth video must change only the counter, the tenth sets the saved
 * unlock, and the junkyard then shows the truck before it joins the office's cars. The screen, the
 * preferences and the office's list are checked in that order.
 */
#include <gtest/gtest.h>

#include "content/places/TownPlan.h"
#include "engine/scene/Node.h"
#include "engine/system/Preferences.h"
#include "game/cars/Car.h"
#include "game/cars/JunkyardCarManager.h"
#include "game/core/EventManager.h"
#include "game/office/Office.h"
#include "support/Robot.h"

namespace forecourt {
namespace {

TEST(CarrierTruckUnlock, NineVideosLeaveTheTruckLockedAndTheTenthUnlocksItForTheJunkyardToHandOver) {
    // Starting at 8 leaves two videos: one that must not unlock the truck and one that must.
    Robot player(SavedGame().Preference("videoCounterTruck", 8).At(plan::InOffice({-3, 0, 3.5f})));
    player.WalkToAndUse("office computer");
    player.Press("carrier truck");
    EXPECT_TRUE(player.Reads("8/10"));
    player.Press("get carrier truck");
    player.Press("carrier truck video");
    player.WatchVideo();
    EXPECT_TRUE(player.Reads("9/10"));
    EXPECT_TRUE(player.Shows("truck lock"));
    EXPECT_FALSE(player.Shows("truck claimed"));
    EXPECT_EQ(Preferences::GetInt("CarrierTruckUnlock"), 0);

    // Leaves a pause between the two videos before the button is pressed again.
    player.Wait(2.5f);
    player.Press("carrier truck video");
    player.WatchVideo();
    EXPECT_EQ(Preferences::GetInt("CarrierTruckUnlock"), 1);
    EXPECT_EQ(Preferences::GetInt("videoCounterTruck"), 10);
    EXPECT_TRUE(player.Reads("The carrier truck is yours"));
    EXPECT_TRUE(player.Shows("truck claimed"));
    EXPECT_FALSE(player.Shows("truck lock"));
    EXPECT_FALSE(player.Shows("truck offer"));
    EXPECT_FALSE(player.Shows("truck progress"));
    EXPECT_FALSE(player.CanPress("get carrier truck"));

    // Made at the junkyard, on show for a while, then the player's.
    const auto ownsTruck = [] {
        // Entries of the list may be empty, so each is tested before its name is read.
        return std::ranges::any_of(EventManager::OfficeEvents().Office()->allCars, [](const Ref<Car>& car) {
            return car && car->GetNode().name.find("CarrierTruck") != std::string::npos;
        });
    };
    EXPECT_FALSE(ownsTruck());
    const JunkyardCarManager& yard = *JunkyardCarManager::Instance();
    ASSERT_TRUE(yard.carrier);
    EXPECT_LT(glm::distance(yard.carrier->GetNode().Position(), yard.carrierTruckSpawnPoint->Position()), .5f);
    // Stops half a second short of the handover; the wait below then allows one second for it.
    player.Wait(JunkyardCarManager::showSeconds - .5f);
    EXPECT_FALSE(ownsTruck());
    player.WaitUntil("the truck to be handed over", ownsTruck, 1);
}

}  // namespace
}  // namespace forecourt
